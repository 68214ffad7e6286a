// RbColumn: one column of a story, standing on an axis node (its id): section (own size word or a
// section record), angle, offsets, end elevations, design records and messages, and derived values.
#pragma once

#include "model/kit/CopyableArray.h"
#include "model/kit/Point2d.h"
#include "model/members/RbBasic.h"
#include "platform/CArray.h"
#include "platform/CString.h"

class CEtabsImporter;

class RbColumn : public RbBasic
{
    // The design-results import reads the station maxima through GetAsc, GetAsx and GetAsy.
    friend class CEtabsImporter;
    friend class RbColumnInspector;   // tests

public:
    RbColumn();
    // Copies the member base, type, upper node, angle, offsets, end elevations, RelToUp and everything
    // the stirrup ratio depends on (ratio, stale flag, design section id, seismic intensity), so that a
    // copy answers GetRowDens as the original does; design records, messages, the corner flag and the
    // As of a circle start as a new column's. A field added later is copied unless it is named here.
    RbColumn(const RbColumn& other);
    ~RbColumn() override;

    // Persistence: one layout for every version. A loaded column has RelToUp -1, a stale ratio and no
    // seismic intensity. A short archive throws CArchiveException and leaves the column as it was.
    void Save(CArchive& ar) const override;
    void Load(CArchive& ar, WORD version) override;

    // Section and outline
    // Own size: 1 rectangular (high half not 0), 2 circular; otherwise the record's section type.
    virtual BYTE GetSectionType() const;
    // A new CPoint2d[4] (caller frees it with delete[]) holding the rectangle in the column's own
    // frame; *count (when count is not null) and the result are 4. An own size puts its low half along
    // x, a section record's size its high half.
    virtual int GetContourLine(CPoint2d*& points, int* count);
    // 1 when both start offsets, both sizes and both seismic grades (V 1 truncated) agree; the byte
    // pointer is not read. 0 for a null other.
    virtual int IsIdentical(const RbColumn* other, unsigned char* unused);
    int IsRebarDegreeEqual(RbColumn* other);

    // Half extents from the start offset: b1 along the high half, h1 along the low half.
    int GetB1(int* b1, int* b2);
    int GetH1(int* h1, int* h2);
    // The support width for a member running in direction: the high half when the section stands
    // across it (more than 45 degrees off the column angle), else the low half.
    double GetSprtWidth(double direction);
    // 1 when the plan point lies in the section placed at the node (rotated by the angle; end offsets
    // not applied); 0 when the node or the structure cannot be found.
    int PtInPolygon(CPoint2d point);
    // A circle that holds every point PtInPolygon accepts, so that points far from the column need
    // no outline; false when PtInPolygon accepts none.
    bool GetOutlineBound(CPoint2d& centre, double& radius);
    void GetLocalAxisAngle(double* a1, double* a2, double* a3);
    // Turns the plan vector (x, y) by the column angle: clockwise (global to local) when flag is not 0.
    // A null column leaves the vector as it is.
    static void CoordinateGlobal2Local(double& x, double& y, RbColumn* column, int flag);

    // Identity and placement
    BYTE GetType() const { return m_byType; }
    void SetType(BYTE type) { m_byType = type; }
    int GetNode() const { return GetID(); }
    void SetNode(int node) { SetID(node); }
    int GetUpperNode() const { return m_nUpperNode; }
    void SetUpperNode(int node) { m_nUpperNode = node; }
    double GetAngle() const { return m_dAngle; }
    void SetAngle(double angle) { m_dAngle = angle; }
    void GetOffsetData(double& x, double& y) const { x = m_dOffsetX; y = m_dOffsetY; }
    // Also sets both end offsets of the member base to the values truncated toward zero.
    void SetOffsetData(double x, double y);
    void GetRelElevation(double* bottom, double* top) const;
    void SetRelElevation(double bottom, double top) { m_dRelElevBottom = bottom; m_dRelElevTop = top; }
    int GetRelToUp() const { return m_nRelToUp; }
    void SetRelToUP(int flag) { m_nRelToUp = flag; }
    int GetCornerFlag() const { return m_nCornerFlag; }
    void SetCornerFlag(int flag) { m_nCornerFlag = flag; }

    // Design values
    double GetAxialFactor() const { return GetV(4); }
    void SetAxialFactor(double factor) { SetV(4, factor); }
    double GetAsForCircle() const { return m_dAsForCircle; }
    void SetAsForCircle(double as) { m_dAsForCircle = as; }
    // The intensity counts only for a row density not yet worked out (GetRowDens keeps its first).
    void SetSeismicIntensity(int intensity) { m_nSeismicIntensity = intensity; }
    int GetSeismicIntensity() const { return m_nSeismicIntensity; }
    // The three `__` setters keep the interface's spelling, which hosts and the import call; the
    // names are reserved in C++, so nothing else in the library is named so.
    void __SetSecID(CString id) { m_strSecID = id; }
    void SetWarnMsg(CString text) { m_strWarnMsg = text; }
    CString GetWarnMsg() const { return m_strWarnMsg; }
    void SetErrMsg(CString text) { m_strErrMsg = text; }
    CString GetErrMsg() const { return m_strErrMsg; }
    void __AddAscRecToArray(float as) { m_arAscRecs.Add(as); }
    void __AddAsmRecToArray(float as) { m_arAsmRecs.Add(as); }
    // 2 × (As along x + As along y) − 4 × corner bar: the total longitudinal steel.
    float GetReinAs() const;

    // Stirrup volumetric ratio: computed once, then kept (0.0 for a seismic grade outside 1..4 and
    // -1.0 without a design section id, both computed again on the next call).
    void CalcRowDens();
    double GetRowDens();

    // The seismic intensity of a column the host has not given one; never compares as 9.
    enum { kIntensityUnset = 0xFF };

private:
    enum { kReinCount = 7, kContourCount = 4 };

    void LoadVersion1(CArchive& ar, WORD version);
    // A full copy, design records and messages included, by which Load takes over the column it has
    // read whole and the copy constructor starts.
    RbColumn& operator=(const RbColumn&) = default;
    CString GetSecID() const { return m_strSecID; }
    float GetAscNum() const;
    float GetAsmNum() const;
    float GetAsc() const { return GetAscNum(); }
    float GetAsx() const;
    float GetAsy() const;
    // The lateral-reinforcement text of the first section record named like the design section id;
    // empty when none is.
    CString LatReinfOfSection() const;
    const CPoint2d* NodePoint(CPoint2d& out) const;

    int m_nCornerFlag;
    double m_dRelElevBottom;
    double m_dRelElevTop;
    BYTE m_byType;
    int m_nUpperNode;
    double m_dAngle;
    double m_dOffsetX;
    double m_dOffsetY;
    TCopyableArray<CArray<float, float>> m_arAscRecs;
    TCopyableArray<CArray<float, float>> m_arAsmRecs;
    CString m_strSecID;
    CString m_strWarnMsg;
    CString m_strErrMsg;
    double m_dAsForCircle;
    int m_nRelToUp;
    double m_dRowDens;
    int m_nSeismicIntensity;
    int m_bRowDensStale;
};
