// RbWall: one straight shear-wall segment of a story between two axis nodes: plan outline, thickness
// (low 16 bits of the size word), end points, local axes, offsets, elevations and the pier's design values.
#pragma once

#include "model/kit/CopyableArray.h"
#include "model/kit/Point2d.h"
#include "model/members/RbBasic.h"
#include "model/members/WallSpandrelShared.h"
#include "platform/CArray.h"
#include "platform/CString.h"

class RbAxisNodeMap;

class RbWall : public RbBasic, public TWallEndAccess<RbWall>
{
    friend class TWallEndAccess<RbWall>;

public:
    RbWall();
    // Copies every field except the warning text, which starts empty.
    RbWall(const RbWall& other);
    ~RbWall() override;

    // Persistence: one layout for every version. A short archive throws CArchiveException and leaves
    // the wall as it was; the relation-to-upper flag is not archived and keeps its value.
    void Save(CArchive& ar) const override;
    void Load(CArchive& ar, WORD version) override;

    // The stored concrete grade number (30 for C30).
    int GetConcreteMat() const override;
    void SetConcreteMat(int grade) { m_nConcreteMat = grade; }
    // The degrees of the first section record of the structure whose name equals the section name
    // (ignoring case); both stay as the caller set them when none matches or the wall has no owner.
    // Through an RbBasic pointer the member base's rule answers instead.
    // It hides the base's virtual form on purpose: called on a wall it answers for the wall's own
    // section record; as an override it would change what every caller holding an RbBasic gets.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Woverloaded-virtual"
    void GetRebarDegree(BYTE& degree1, BYTE& degree2);
#pragma GCC diagnostic pop

    // Pier design values
    void SetAswHAswData(float asw, float hasw) { m_fAsw = asw; m_fHAsw = hasw; }
    float GetAswValue() const { return m_fAsw; }
    float GetHAswValue() const { return m_fHAsw; }
    void SetShrZoneData(float left, float right) { m_fShrZoneLeft = left; m_fShrZoneRt = right; }
    float GetShrZoneLeft() const { return m_fShrZoneLeft; }
    float GetShrZoneRt() const { return m_fShrZoneRt; }

    // Texts
    void SetClassType(CString text) { m_strClassType = text; }
    CString GetClassType() const { return m_strClassType; }
    void SetPierName(CString text) { m_strPierName = text; }
    CString GetPierName() const { return m_strPierName; }
    void SetWarnMsg(CString text) { m_strWarnMsg = text; }
    CString GetWarnMsg() const { return m_strWarnMsg; }
    void SetSectionName(CString text) { m_strSectionName = text; }
    CString GetSectionName() const { return m_strSectionName; }
    // Stores text; with flag not 0, V value 1 becomes its grade index (-1.0 for a text that is no grade).
    void SetSeisGrade(CString text, int flag);
    CString GetSeisGrade() const { return m_strSeisGrade; }

    // Relation to the story above: -1 not worked out, 0 continued by a wall above, 1 not continued.
    void SetRelToUp(int flag) { m_nRelToUp = flag; }
    int GetRelToUp() const { return m_nRelToUp; }

    // End points and offsets (elevations, offsets and local axes: TWallEndAccess)
    CPoint2d StartPoint() const { return m_ptStart; }
    CPoint2d EndPoint() const { return m_ptEnd; }
    using TWallEndAccess<RbWall>::GetGlobalOffset;
    // Copies the first n bytes of the six offsets to out; n is clamped to 0..48, a null out copies nothing.
    void GetGlobalOffset(double* out, LONG n);

    // Local axes: wall point 1 to wall point 2 is local axis 1.
    // n = 1 sets wall point 1, n = 2 both; any other n or a null pointer changes nothing.
    void SetWallPointData(CPoint2d* points, int n);
    // Wall point 1 for i = 0, wall point 2 for i = 1, (0, 0) otherwise.
    CPoint2d GetWallPoint(int i) const;
    // Turns (a, b, c) between global and the wall's local axes: global to local when flag is not 0.
    // A null wall leaves the vector as it is.
    static void CoordinateGlobal2Local(double& a, double& b, double& c, RbWall* wall, int flag);

    // Geometry and topology
    // Start node, end node, and the thickness from the low 16 bits of size.
    void SetWallData(int startNode, int endNode, int size);
    int GetEnd1() const { return GetStartNode(); }
    int GetEnd2() const { return GetEndNode(); }
    // The four corners start-left, start-right, end-right, end-left from the end points and the
    // thickness. Coincident end points give four corners at the start point.
    void SetPosPoint();
    // The corner points (four after construction, SetPosPoint or Load).
    const CArray<CPoint2d, const CPoint2d&>& GetCorners() const { return m_arCorners; }
    // The node id the two walls share, else 0.
    int IsLinkedAt(const RbWall& other) const;
    // Extends this wall over other at their shared node; returns this wall.
    RbWall& LinkWith(const RbWall& other);
    // Plan angle of the offset wall axis folded into [0, pi]; -1.0 when a node is missing in map.
    double AngleBy(const RbAxisNodeMap& map);
    // The wall's length seen within one degree of its own direction (or that minus pi), else its thickness.
    double GetSprtWidth(double angle);

    // Plan points of the two ends, written directly by the import.
    CPoint2d m_ptStart;
    CPoint2d m_ptEnd;

private:
    enum { kCornerCount = 4 };

    void LoadVersion1(CArchive& ar, WORD version);
    // A full copy, the warning text included, by which Load takes over the wall it has read whole.
    RbWall& operator=(const RbWall&) = default;
    double Axis1Angle() const;
    double Thickness() const { return static_cast<double>(GetSize() & 0xFFFF); }

    TCopyableArray<CArray<CPoint2d, const CPoint2d&>> m_arCorners;
    CPoint2d m_ptWall1;
    CPoint2d m_ptWall2;
    float m_fAsw;
    float m_fHAsw;
    float m_fShrZoneLeft;
    float m_fShrZoneRt;
    CString m_strClassType;
    CString m_strPierName;
    CString m_strWarnMsg;
    int m_nConcreteMat;
    CString m_strSeisGrade;
    CString m_strSectionName;
    int m_nRelToUp;
};
