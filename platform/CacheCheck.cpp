/*
 * Tells whether the checks are compiled in, and names a failed cache before aborting.
 */
#include "platform/CacheCheck.h"

#include <cstdio>
#include <cstdlib>

bool RcCacheChecksOn()
{
    return kRcCheckCaches;
}

void RcStaleCache(const char* name)
{
    std::fprintf(stderr, "rcmodel: stale cache: %s\n", name);
    std::fflush(stderr);
    std::abort();
}
