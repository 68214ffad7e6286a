/*
 * Classifies a file by its leading bytes alone, testing SQLite first.
 */
#include "import/db/DatabaseSignature.h"

#include <cstring>

DatabaseSignature DatabaseSignatureOf(const char* head, size_t size)
{
    // The count 16 takes in the literal's closing NUL after its 15 characters.
    if (size >= 16 && std::memcmp(head, "SQLite format 3", 16) == 0) return DatabaseSignature::Sqlite;
    if (size >= 21 && (std::memcmp(head + 4, "Standard Jet DB", 15) == 0 || std::memcmp(head + 4, "Standard ACE DB", 15) == 0))
        return head[0x14] == 0 ? DatabaseSignature::Jet3 : DatabaseSignature::Jet4OrAce;
    return DatabaseSignature::None;
}
