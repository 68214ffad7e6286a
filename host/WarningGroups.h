// WarningGroups: warnings as a person reads them. Warnings that say the same thing of different
// names (the same text once the names are taken out) become one group, with its count and the
// names of its first members, so that a thousand "beam X of story Y failed" read as one line.
//
// A name is what an import text quotes (“...”), or a word of ASCII letters and digits that holds a
// digit or no small letter (STORY12, B7, BASE); a bracketed table name ([Beam Design Forces]) is
// part of the text, so that warnings of two tables stay apart. The library writes one warning now
// with a full-width colon, now with an ASCII one ("警告：" and "警告:"): both are one text.
#pragma once

#include <string>
#include <vector>

struct WarningGroup
{
    // The text of the first member, with every name that differs among the members shown as "…".
    std::string pattern;
    size_t count = 0;
    // The differing names of the first members (joined by a blank within one member), at most as
    // many as GroupWarnings was asked to keep.
    std::vector<std::string> names;
};

// The text with each ASCII colon that follows a wide character written full-width: the form under
// which two spellings of one warning compare equal.
std::string ColonWidthKey(const std::string& text);

// The groups of the texts (UTF-8), in the order of their first members.
std::vector<WarningGroup> GroupWarnings(const std::vector<std::string>& texts, size_t namesKept = 5);
