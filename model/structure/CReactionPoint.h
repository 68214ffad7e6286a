// CReactionPoint: the coordinates of a support point, in millimetres.
#pragma once

#include "platform/Types.h"

class CArchive;

class CReactionPoint final
{
public:
    CReactionPoint() : X(0.0), Y(0.0), Z(0.0) {}
    CReactionPoint(const CReactionPoint& other) = default;
    CReactionPoint& operator=(const CReactionPoint& other) = default;
    ~CReactionPoint() {}

    // X, Y, Z as three doubles, for every version.
    virtual void Save(CArchive& ar) const;
    virtual void Load(CArchive& ar, WORD version);

    double X, Y, Z;

private:
    void LoadVersion1(CArchive& ar, WORD version);
};
