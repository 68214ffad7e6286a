// SupprotReactionsInfo: one reaction of one support point under one load combination or load case.
// The host reads these fields directly; their names and order are part of its interface.
#pragma once

#include "platform/CString.h"
#include "platform/Types.h"

class CArchive;

class SupprotReactionsInfo final
{
public:
    SupprotReactionsInfo();
    SupprotReactionsInfo(const SupprotReactionsInfo& other) = default;
    SupprotReactionsInfo& operator=(const SupprotReactionsInfo& other) = default;
    ~SupprotReactionsInfo() {}

    // One layout for every version: the three texts, then factor, forces and moments as doubles.
    virtual void Save(CArchive& ar) const;
    virtual void Load(CArchive& ar, WORD version);

    CString Story;   // story name as the database gives it
    CString Point;   // point label, blanks trimmed at both ends
    // The load: a combination name without " MAX" / " MIN", or a dead or live load case name.
    // (Named LoadName because Load is the archive operation.)
    CString LoadName;
    double factor;   // 0.8 for a combination with an earthquake load, else 1.0
    double FX, FY, FZ;   // N
    double MX, MY, MZ;   // N·mm

    // The smallest number of bytes one record takes in an archive (three empty texts, seven doubles).
    enum { kMinArchiveBytes = 3 + 7 * 8 };

private:
    void LoadVersion1(CArchive& ar, WORD version);
};
