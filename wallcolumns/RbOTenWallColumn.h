// RbOTenWallColumn: a boundary element kind that archives written by earlier programs carry and that
// the library only keeps: loaded with its story and saved back unchanged, never built or computed.
#pragma once

#include "wallcolumns/RbWallColumn.h"

class RbOTenWallColumn : public RbWallColumn
{
public:
    enum { kValueCount = 13 };

    // Every value 0.
    RbOTenWallColumn();
    ~RbOTenWallColumn() override;

    // Persistence: the base block, the thirteen doubles, position x and y, the int; one layout for
    // every version. A short block throws CArchiveException and leaves the values as they were.
    void Save(CArchive& ar) const override;
    void Load(CArchive& ar, WORD version) override;

    double m_dValues[kValueCount];
    CPoint2d m_ptPos;
    int m_nValue;
};
