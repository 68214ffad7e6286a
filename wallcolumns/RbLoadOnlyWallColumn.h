// RbLoadOnlyWallColumn: the boundary-element kinds that archives carry and the library only keeps:
// loaded with their story and saved back unchanged, never built, computed or grouped. After the base
// block each holds Count doubles, a position and an int, none of them given a meaning by the library;
// the kinds differ only in how many doubles they hold and where the int stands.
#pragma once

#include "wallcolumns/RbWallColumn.h"

// Where a load-only kind keeps its int: after the position, or between the doubles and the position.
enum class LoadOnlyOrder { PositionThenInt, IntThenPosition };

template <int Count, LoadOnlyOrder Order>
class RbLoadOnlyWallColumn : public RbWallColumn
{
public:
    enum { kValueCount = Count };

    // Persistence: the base block, the doubles, then position x and y and the int in the kind's
    // order; one layout for every version, nothing looked up. A short block throws
    // CArchiveException and leaves the doubles, the position and the int as they were.
    void Save(CArchive& ar) const override;
    void Load(CArchive& ar, WORD version) override;

    double m_dValues[kValueCount] = {};
    CPoint2d m_ptPos;
    int m_nValue = 0;

protected:
    // Every value and the position 0.
    RbLoadOnlyWallColumn() = default;

private:
    void LoadVersion1(CArchive& ar, WORD version);
};
