// CSupportReactionGroup: every reaction of one support point, in the order the rows were read, and the
// point's coordinates. The group owns its records; the host reads both fields directly.
#pragma once

#include "model/structure/CReactionPoint.h"
#include "model/structure/SupprotReactionsInfo.h"
#include "platform/CArray.h"
#include "platform/Types.h"

class CArchive;

class CSupportReactionGroup final
{
public:
    CSupportReactionGroup() {}
    CSupportReactionGroup(const CSupportReactionGroup&) = delete;
    CSupportReactionGroup& operator=(const CSupportReactionGroup&) = delete;
    ~CSupportReactionGroup() { DeleteRecords(); }

    // The record count, each record, then the point, for every version. A short or damaged archive
    // throws CArchiveException and leaves the group as it was.
    virtual void Save(CArchive& ar) const;
    virtual void Load(CArchive& ar, WORD version);

    // Deletes every record and empties the list.
    void DeleteRecords();

    // The smallest number of bytes one group takes in an archive (no records, the point).
    enum { kMinArchiveBytes = 4 + 3 * 8 };

    CArray<SupprotReactionsInfo*, SupprotReactionsInfo*> m_arRecords;   // owned; never null
    CReactionPoint m_point;

private:
    void LoadVersion1(CArchive& ar, WORD version);
};
