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
    // warning keeps the first spelling met. boxed: the step meets such a row with its error box,
    // which Report shows once for the table with the warnings that explain it. A row of the base
    // level is no loss: the model holds the base as its level, not as a story, so those rows are
    // counted apart, as a note, and never raise the box.
    void NoStory(const CString& story, bool boxed = false);
    void NoSection(const CString& section, bool boxed = false);
    void NoMember(const CString& story, const char* kind, const CString& member);

    // Sends the warnings, in the order the names were first met, then the error box when a boxed
    // row was met, and forgets the counts.
    void Report();

private:
    struct Missing
    {
        CString what;  // e.g. 楼层“9F”; for the base level, its name as met
        long long rows;
        bool base;
        bool boxed;
    };

    void Count(const std::string& key, const CString& what, bool base, bool boxed);
    CString TextOf(const Missing& missing) const;

    CNotification* m_sink;
    CString m_table;
    std::vector<Missing> m_missing;
    std::unordered_map<std::string, size_t> m_indexOfKey;
};
