// RbShenWallColumn: a boundary element that is only ever read from archives and written back: eight
// values, a position and an int after the base block, none of them given a meaning by the library.
#pragma once

#include "wallcolumns/RbWallColumn.h"

class RbShenWallColumn : public RbWallColumn
{
public:
    // Every value and the position 0.
    RbShenWallColumn();
    ~RbShenWallColumn() override;

    // Persistence: the base block, the eight values, the int, position x and y; one layout for
    // every version. Nothing is looked up.
    void Save(CArchive& ar) const override;
    void Load(CArchive& ar, WORD version) override;

    enum { kValueCount = 8 };
    double m_dValues[kValueCount];
    CPoint2d m_ptPos;
    int m_nValue;

private:
    void LoadVersion1(CArchive& ar, WORD version);
};
