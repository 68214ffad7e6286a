// RbSpandrel: one spandrel (coupling beam) of a story: its plan end points, the corners of its area in
// space, its ETABS labels, elevations and offsets, its size and grades, and its flexural and shear steel.
#pragma once

#include "model/kit/CopyableArray.h"
#include "model/kit/Point2d.h"
#include "model/kit/Point3d.h"
#include "model/members/RbBasic.h"
#include "model/members/WallSpandrelShared.h"
#include "platform/CArray.h"
#include "platform/CString.h"
#include "platform/CStringArray.h"

class RbAxisNodeMap;

class RbSpandrel : public RbBasic, public TWallEndAccess<RbSpandrel>
{
    friend class TWallEndAccess<RbSpandrel>;

public:
    RbSpandrel();
    // A full copy.
    RbSpandrel(const RbSpandrel& other) = default;
    ~RbSpandrel() override;

    // Persistence: one layout for every version, always four corner points and four corner texts.
    // A short archive throws CArchiveException and leaves the spandrel as it was.
    void Save(CArchive& ar) const override;
    void Load(CArchive& ar, WORD version) override;

    // The size word as stored, never resolved through a section record.
    DWORD GetSize() const override;
    // The stored concrete grade number.
    int GetConcreteMat() const override;
    void SetConcreteMat(int grade) { m_nConcreteMat = grade; }

    // Design values (mm²); AVert -1.0 until set.
    void SetTopSteelForLeft(float value) { m_fTopSteelLeft = value; }
    float GetTopSteelForLeft() const { return m_fTopSteelLeft; }
    void SetTopSteelForRt(float value) { m_fTopSteelRt = value; }
    float GetTopSteelForRt() const { return m_fTopSteelRt; }
    void SetBotSteelForLeft(float value) { m_fBotSteelLeft = value; }
    float GetBotSteelForLeft() const { return m_fBotSteelLeft; }
    void SetBotSteelForRt(float value) { m_fBotSteelRt = value; }
    float GetBotSteelForRt() const { return m_fBotSteelRt; }
    void SetAVert(float value) { m_fAVert = value; }
    float GetAVert() const { return m_fAVert; }

    // Texts
    void SetClassType(CString text) { m_strClassType = text; }
    CString GetClassType() const { return m_strClassType; }
    void SetWarnMsg(CString text) { m_strWarnMsg = text; }
    CString GetWarnMsg() const { return m_strWarnMsg; }
    // Stores text; with flag not 0 and text a grade name, V value 1 becomes its grade index.
    void SetSeisGrade(CString text, int flag);
    CString GetSeisGrade() const { return m_strSeisGrade; }

    // Elevations, offsets and local axes: TWallEndAccess. Local axis 1 runs along the first edge of the
    // corner points (corner 0 to corner 1, in plan); with fewer than two corners along the x axis.
    // Turns (a, b, c) between global and local axes: global to local when flag is not 0.
    // A null spandrel leaves the vector as it is.
    static void CoordinateGlobal2Local(double& a, double& b, double& c, RbSpandrel* spandrel, int flag);

    // Geometry and topology
    // Start node, end node, and the size word from the low 16 bits of size.
    void SetSpandrelData(int startNode, int endNode, DWORD size);
    int GetEnd1() const { return GetStartNode(); }
    int GetEnd2() const { return GetEndNode(); }
    int IsLinkedAt(const RbSpandrel& other) const;
    RbSpandrel& LinkWith(const RbSpandrel& other);
    // Plan angle of the offset spandrel line folded into [0, pi]; -1.0 when a node is missing in map.
    double AngleBy(const RbAxisNodeMap& map);

    // Filled directly by the import: plan end points, labels, and the area's corners with the story
    // designation of each ("Same" or another value).
    CPoint2d m_ptStart;
    CPoint2d m_ptEnd;
    CString m_strLabelStory;
    CString m_strSpandrelLabel;
    TCopyableArray<CArray<CPoint3d, const CPoint3d&>> m_arCornerPoints;
    TCopyableArray<CStringArray> m_arCornerStories;

private:
    enum { kCornerCount = 4 };

    void LoadVersion1(CArchive& ar, WORD version);
    // A full copy, by which Load takes over the spandrel it has read whole.
    RbSpandrel& operator=(const RbSpandrel&) = default;
    double Axis1Angle() const;

    double m_dReserved;           // archived and copied only
    float m_fTopSteelLeft;
    float m_fTopSteelRt;
    float m_fBotSteelRt;
    float m_fBotSteelLeft;
    float m_fAVert;
    CString m_strClassType;
    CString m_strSeisGrade;
    CString m_strWarnMsg;
    int m_nConcreteMat;
};
