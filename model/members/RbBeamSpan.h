// RbBeamSpan: one beam span of a story, a straight beam between two axis nodes, with its section and
// joint-offset data, its design results (eleven reinforcement values and the test points by station)
// and, once cut at its supports or joined with its neighbours, a container of its pieces.
#pragma once

#include "model/kit/CMyArray.h"
#include "model/members/RbBasic.h"
#include "model/members/tagTestPointData.h"
#include "platform/CArray.h"
#include "platform/CSize.h"
#include "platform/CString.h"
#include "platform/CUIntArray.h"
#include "platform/Types.h"

#include <array>

class CArchive;
class CNotification;
class CPoint2d;
class RbAxisNodeMap;
class RbBeamElements;
class RbBeamGroup;
class RbBeamSustain;
class RbMiniBeam;

// Reinforcement values (indices of the RbBasic array): 0, 2, 3 top steel at the I end, middle and J
// end; 8, 1, 9 bottom steel likewise; 6 longitudinal torsion; 10 transverse torsion per length;
// 5 largest shear per length; 4 shear per length between the end zones; 7 unused. -1.0 marks a value
// without a usable design result.
class RbBeamSpan : public RbBasic
{
public:
    typedef CArray<tagTestPointData, tagTestPointData&> TestPointArray;
    typedef CMyArray<RbBeamSpan*, RbBeamSpan*> SpanArray;

    // Construction. A copy carries every field except the analysis section and the design procedure,
    // which start empty; a container is copied with mini-beam copies of its pieces.
    RbBeamSpan();
    RbBeamSpan(const RbBeamSpan& other);
    RbBeamSpan& operator=(const RbBeamSpan&) = delete;
    ~RbBeamSpan() override;

    // Persistence: one layout for every version; pieces and test points nest in the span's block.
    void Save(CArchive& ar) const override;
    void Load(CArchive& ar, WORD version) override;

    // Test points (the four virtual operations a piece answers from its parent's records)
    virtual int GetTpds(tagTestPointData*& p);
    virtual void Update3tpd();
    virtual void Set9Tpds(TestPointArray& records);
    virtual void Update3tpdPkpm();
    TestPointArray& GetTpdArray() { return m_arTpds; }
    // Recompute the reinforcement values from a record list: the zone rule (all ten values or the six
    // steel values), or the nine-section rule of the PKPM design program (a list of fewer than nine
    // takes the sections it has; a missing one counts as -1.0). An empty list gives -1.0 throughout.
    void Update3tpdBy(TestPointArray& records);
    void Update3tpdAsBy(TestPointArray& records);
    void Update3tpdPkpm(TestPointArray& records);
    // The slice of this span's records that lies on piece: p its first record (null when none).
    int GetTpdsBy(RbMiniBeam* piece, tagTestPointData*& p);
    // Replaces piece's slice of this span's records by copies of records; a piece on which no record
    // lies gets them after every record at or before its start.
    void Set9TpdsBy(RbMiniBeam* piece, TestPointArray& records);

    // Parent link of a piece: the span of the owner story's span list whose id this piece records.
    void SetParent(RbBeamSpan* parent);
    // Null when the span is no piece, has no owner, or no span of the story carries the parent id
    // (pieces of nested containers among them).
    RbBeamSpan* GetParent() const;
    int GetParentID() const { return m_nParentID; }

    // Design results
    // Stores one result kind (0 top, 1 bottom, 2 longitudinal torsion, 3 transverse torsion, 4 shear)
    // given station by station (ascending, mm from the I end) and hands the stations to the pieces.
    void ApplyRein(unsigned int kind, const CArray<int, int>& stations, const CArray<double, double>& values);
    // The largest shear steel per length between the two end zones of the span.
    double CalcRow(const CArray<int, int>& stations, const CArray<double, double>& values);
    // 1 when both spans have equal rebar degrees, seismic grade and concrete grade; else 0, with the
    // reason sent to the host's notification when there is one.
    int IsGradeEqual(RbBeamSpan* other);
    CString GetErrMsg() const { return m_strErrMsg; }
    void SetErrMsg(CString msg) { m_strErrMsg = msg; }
    int HasDesError() const { return m_strErrMsg.IsEmpty() ? 0 : 1; }

    // Joint offsets, in global (x, y, z) or local (1, 2, 3) components: the I end first, then the J end.
    // The stored system is named by SetJtOffCSys ("Local" or "Global", compared without case).
    static void CoordinateGlobal2Local(double& a, double& b, double& c, RbBeamSpan* span, int toLocal);
    void SetJtOffCSys(CString system) { m_strJtOffCSys = system; }
    CString GetJtOffCSys() const { return m_strJtOffCSys; }
    void SetJtOffsetData(double xi, double yi, double zi, double xj, double yj, double zj);
    void SetJtOffsetDataLocal(double ai, double bi, double ci, double aj, double bj, double cj);
    // Global input, always turned to local components whatever the system name.
    void SetPlOffsetData(double xi, double yi, double zi, double xj, double yj, double zj);
    void GetJtOffsetData(double& xi, double& yi, double& zi, double& xj, double& yj, double& zj) const;
    void GetJtOffsetDataLocal(double& ai, double& bi, double& ci, double& aj, double& bj, double& cj) const;
    // Leaves its outputs as they are.
    void GetPlOffsetData(double& xi, double& yi, double& zi, double& xj, double& yj, double& zj) const;
    // Hands the span's joint offsets to its pieces of the same name.
    void UpdateOffsets();
    // Plan angles of the local axes; null outputs are skipped.
    void GetLocalAxisAngle(double* axis1, double* axis2, double* axis3) const;

    // DZBelow and elevations
    void SetIDZBelow(float v) { m_dDZBelow[0] = v < 0.0f ? 0.0 : v; }
    void SetJDZBelow(float v) { m_dDZBelow[1] = v < 0.0f ? 0.0 : v; }
    double GetIDZBelow() const { return m_dDZBelow[0]; }
    double GetJDZBelow() const { return m_dDZBelow[1]; }
    void SetCardinalPoint(int point) { m_nCardinalPoint = point; }
    int GetCardinalPoint() const { return m_nCardinalPoint; }
    // The offset distance along the span and the relative elevations of both ends; sets both plan
    // end offsets to (trunc(d), 0).
    void GetOffsetPointDist(double& d, double& eI, double& eJ);
    // The stored relative elevations, computed on first use; changes nothing else of the span.
    void GetRelElevation(double* eI, double* eJ);
    void SetRelElevation(double eI, double eJ) { m_dRelElev[0] = eI; m_dRelElev[1] = eJ; }

    // Topology
    // The node at which the two spans meet when their joint offsets agree, or 0.
    int IsLinkedAt(RbBeamSpan& other);
    // Plan direction between the offset end points in [0, 2*pi); -1.0 when it cannot be had.
    double AngleBy(const RbAxisNodeMap& map) const;
    RbBeamSpan& ReverseRein();
    RbBeamSpan& Reverse();
    RbBeamSpan& LinkBeamSpan(RbBeamSpan& other);
    // chain: an open chain of linked spans in order, at least one, all nodes in the axis-node map.
    RbBeamSpan& LinkBeamSpan(const SpanArray& chain);
    // Cuts a copy of this span at nodes (offsets: the end offset at each node) into pieces; returns
    // their number. Pieces after the first are named "name(p)" and get piece ids (PieceId).
    int BreakBeamSpan(SpanArray& pieces, const CUIntArray& nodes, const CArray<CSize, CSize>& offsets) const;
    // Id of the piece cut i + 2 of the span with id spanId: spanId + i with the piece mark 8000000.
    static int PieceId(int spanId, int i);
    // The piece id that follows the piece id id: the smallest id above it that carries the mark.
    static int NextPieceId(int id);

    // Pieces: appends a new mini beam for each leaf piece, depth first; 0 when the span is not split.
    int Explode(SpanArray& out);

    // Supports of a beam group's span
    // Empties out (deleting nothing) and appends new support points, which the caller owns: the two
    // ends first, then each inner piece junction once, in order along the span.
    void GetSustains(CQuilArray<RbBeamSustain*, RbBeamSustain*>& out, double angle, RbBeamGroup* group) const;
    // Makes node a support: frees an end flag, or cuts a span of pieces in two at the start of a piece.
    // The new span goes into the chain of group and into the span list of group's story, which owns it.
    // 0, with nothing changed, when node is neither an end nor the start of a piece.
    int ChangeBeamSpanForAddSustain(int node, RbBeamGroup* group);
    // Gives this span a container of full-span copies of its own leaf pieces and those of other, in
    // order along the joined beam (node: where the two meet). Neither span is otherwise changed.
    void CombinMiniBeams(RbBeamSpan*& other, int node);

    // Plain fields
    int IsNonprismatic() const { return m_bNonprismatic; }
    void SetNonprismatic(int flag) { m_bNonprismatic = flag; }
    BYTE GetType() const { return m_byType; }
    void SetType(BYTE type) { m_byType = type; }
    short GetElev() const { return m_nElev; }
    void SetElev(short elev) { m_nElev = elev; }
    CString GetAnalysisSect() const { return m_strAnalysisSect; }
    void SetAnalysisSect(CString name) { m_strAnalysisSect = name; }
    CString GetDesignSect() const { return m_strDesignSect; }
    void SetDesignSect(CString name) { m_strDesignSect = name; }
    CString GetDesignProc() const { return m_strDesignProc; }
    void SetDesignProc(CString name) { m_strDesignProc = name; }
    CString GetOriginName() const { return m_strOriginName; }
    void SetOriginName(CString name) { m_strOriginName = name; }

protected:
    friend class RbStory;
    friend class RbBeamElements;
    friend class PieceIdLedger;

    // Takes ownership of c (which may be null) in place of the current container and makes this span
    // the parent of its pieces.
    void AddBeamContainer(RbBeamElements* c);
    int GetBeamContainer(RbBeamElements*& c) const;
    BOOL HasBeamContainer() const { return m_pContainer != nullptr; }

private:
    void LoadVersion1(CArchive& ar, WORD version);
    void LoadPieces(CArchive& ar, WORD version);
    void LoadTestPoints(CArchive& ar);

    // Owner chain: null or false when the span has no owner story or the story no structure.
    const RbAxisNodeMap* GetAxisNodeMap() const;
    CNotification* GetNotification() const;
    bool GetNodePoint(int node, CPoint2d& point) const;
    // The plan points of the two end nodes, moved by the end offsets when withOffsets is set.
    void GetEndPoints(CPoint2d& start, CPoint2d& end, bool withOffsets) const;
    // Plan direction between the end nodes without offsets, in [0, 2*pi).
    double PlanDirection() const;
    bool IsLocalSystem() const;
    bool IsGlobalSystem() const;
    void StoreJtOffsets(const double values[6]);
    // The stored six, turned to the other system when turn is set.
    void ReadJtOffsets(double* out[6], bool turn, int toLocal) const;
    // Depth of the section (high half of the size word), mm.
    int SectionDepth() const;
    // The relative elevations by the cardinal point; false for a cardinal point outside 1 to 11.
    bool CalcRelElevations(double& eI, double& eJ) const;

    // Largest of start and values[first..end).
    static double LargestOf(const double* values, int first, int end, double start);
    // Largest of 0.0 and each zone of n values: the first k, the middle n - 2k and the last k, with
    // k the whole number nearest to n / 4 (a half going up).
    static void ZoneMaxima(const double* values, int n, double zones[3]);
    // The reinforcement indices a result kind fills; -1 pads.
    static std::array<int, 3> ReinIndicesOfKind(unsigned int kind);
    // Length of each end zone of stirrup confinement, mm.
    double EndZoneLength() const;
    void ApplyReinToPieces(unsigned int kind, const CArray<int, int>& stations,
                           const CArray<double, double>& values);
    void UpdateParentByZoneRule();
    void SetTorsionAndShearMaxima(const TestPointArray& records);
    void CondenseChainRein(const SpanArray& chain);
    // The records of the pieces joined in piece order, stations measured from this span's I end.
    void JoinPieceTestPoints(TestPointArray& joined);
    // Start index and length of the slice of records that lies on piece.
    int FindTpdSlice(const RbBeamSpan& piece, int& first) const;

    int m_nParentID;
    TestPointArray m_arTpds;
    int m_bNonprismatic;
    double m_dRelElev[2];
    BYTE m_byType;
    short m_nElev;
    int m_nCardinalPoint;
    CString m_strJtOffCSys;
    double m_dJtOffset[6];
    double m_dDZBelow[2];
    CString m_strErrMsg;
    CString m_strAnalysisSect;
    CString m_strDesignSect;
    CString m_strDesignProc;
    CString m_strOriginName;
    RbBeamElements* m_pContainer;
};
