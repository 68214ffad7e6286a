// CacheCheck: the cross-check of the library's caches. A look-up that answers from an index, a
// remembered answer or a kept pointer holds only while its callers keep the promise its header
// states; in builds with the checks on (RC_CHECK_CACHES: debug and sanitizer builds) every cached
// answer is compared with the plain search it stands for, and a difference stops the process with
// the cache's name on standard error, where a stale answer would otherwise go on unseen.
#pragma once

#ifdef RC_CHECK_CACHES
constexpr bool kRcCheckCaches = true;
#else
constexpr bool kRcCheckCaches = false;
#endif

// Whether the library was built with the checks on.
bool RcCacheChecksOn();

// Writes "rcmodel: stale cache: <name>" to standard error and aborts.
[[noreturn]] void RcStaleCache(const char* name);

// In a checked build, stops with the cache's name unless agrees holds. agrees is an expression
// (usually the plain search compared with the cached answer); other builds never evaluate it.
#define RC_CHECK_CACHE(name, agrees)                 \
    do {                                             \
        if (kRcCheckCaches && !(agrees))             \
            RcStaleCache(name);                      \
    } while (0)
