// CPointCoordinatesData: one point of the analysis model's point table (label and coordinates in
// database units), carried by the structure through the model and its archive.
#pragma once

#include "platform/CString.h"
#include "platform/Types.h"

class CArchive;

class CPointCoordinatesData final
{
public:
    CPointCoordinatesData() : m_dX(0.0), m_dY(0.0), m_dDZBelow(0.0) {}
    CPointCoordinatesData(const CPointCoordinatesData& other) = default;
    CPointCoordinatesData& operator=(const CPointCoordinatesData& other) = default;
    ~CPointCoordinatesData() {}

    // One layout for every version; a short archive throws and leaves the record as it was.
    virtual void Save(CArchive& ar) const;
    virtual void Load(CArchive& ar, WORD version);

    CString m_strPoint;
    double m_dX;
    double m_dY;
    double m_dDZBelow;

private:
    void LoadVersion1(CArchive& ar, WORD version);
};
