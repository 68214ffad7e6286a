// RbTenWallColumn: a boundary element that is only ever read from archives and written back: eleven
// values, a position and an int after the base block, none of them given a meaning by the library.
// Its story holds it in the Ten array; it takes no part in generation, calculation or grouping.
#pragma once

#include "wallcolumns/RbWallColumn.h"

class RbTenWallColumn : public RbWallColumn
{
public:
    // Every value and the position 0.
    RbTenWallColumn();
    ~RbTenWallColumn() override;

    // Persistence: the base block, the eleven values, position x and y, the int; one layout for
    // every version. Nothing is looked up.
    void Save(CArchive& ar) const override;
    void Load(CArchive& ar, WORD version) override;

    enum { kValueCount = 11 };
    double m_dValues[kValueCount];
    CPoint2d m_ptPos;
    int m_nValue;

private:
    void LoadVersion1(CArchive& ar, WORD version);
};
