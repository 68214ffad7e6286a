// CSkippedRows: the rows of one table that the import passes over because they name a story, a
// section or a member that the model lacks, repeat the key of an earlier row, or give a member
// whose two ends coincide. Report sends one warning per missing name, and one per kind of repeat
// or coincidence, with the number of rows it cost, so that a person learns what was not read and
// how much, without a line per row of a table that repeats whole.
#pragma once

#include "platform/ByteKeyIndex.h"
#include "platform/CString.h"

#include <initializer_list>
#include <string>
#include <unordered_map>
#include <vector>

class CNotification;

// One column of a row's key and the row's text in it.
struct tagRowKeyPart
{
    const char* column;
    const CString& value;
};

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

    // TRUE when an earlier row given here had the same key, the columns the import looks the row
    // up by: the row is then counted, and the caller skips it so that the first row stands.
    // noCase compares the texts without ASCII case, as look-ups by name do; otherwise byte for
    // byte. The warning names the columns and the first repeated key.
    bool Repeated(std::initializer_list<tagRowKeyPart> key, bool noCase);
    // One row skipped for a member of that kind on that story whose two ends are one point.
    void Coincident(const CString& story, const char* kind, const CString& member);

    // Sends the warnings, in the order the names were first met, then the error box when a boxed
    // row was met, and forgets the counts.
    void Report();

private:
    struct Skipped
    {
        // What the count is followed by, e.g. 的楼层“9F”在模型中不存在，...; for the base level,
        // its name as met.
        CString what;
        long long rows;
        bool base;
        bool boxed;
    };

    void Count(const std::string& key, const CString& what, bool base, bool boxed);
    CString TextOf(const Skipped& skipped) const;

    CNotification* m_sink;
    CString m_table;
    std::vector<Skipped> m_skipped;
    std::unordered_map<std::string, size_t> m_indexOfKey;
    CByteKeyIndex m_rowKeys;   // the keys of the rows given to Repeated
    std::string m_rowKey;      // the key of the row being asked, its storage kept from row to row
};
