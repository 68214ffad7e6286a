// CSkippedRows: the rows of one table that the import passes over because they name a story, a
// section or a member that the model lacks, counted per missing name. Report sends one warning per
// name with the number of rows it cost, so that a person learns what was not read and how much.
#pragma once

#include "platform/CString.h"

#include <string>
#include <unordered_map>
#include <vector>

class CNotification;

class CSkippedRows
{
public:
    // sink may be null (no reports); table is the bracketed table name the warnings give.
    CSkippedRows(CNotification* sink, const CString& table) : m_sink(sink), m_table(table) {}

    // One row skipped for the story, the section, or the member of that kind ("梁", "柱", ...) on
    // that story. Names are compared as the model's look-ups compare them, without ASCII case; the
    // warning keeps the first spelling met.
    void NoStory(const CString& story);
    void NoSection(const CString& section);
    void NoMember(const CString& story, const char* kind, const CString& member);

    // Sends the warnings, in the order the names were first met, and forgets the counts.
    void Report();

private:
    struct Missing
    {
        CString what;  // e.g. 楼层“BASE”
        long long rows;
    };

    void Count(const std::string& key, const CString& what);

    CNotification* m_sink;
    CString m_table;
    std::vector<Missing> m_missing;
    std::unordered_map<std::string, size_t> m_indexOfKey;
};
