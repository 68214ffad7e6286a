// RbBeamGroup: one continuous beam of a story, an ordered chain of beam spans running head to tail
// across their supports. It keeps only the ids of its spans and reads everything else from them
// through its owner story, whose span array owns them.
#pragma once

#include "model/kit/CQuilArray.h"
#include "model/kit/Point2d.h"
#include "model/members/RbBasic.h"
#include "platform/CArray.h"
#include "platform/CString.h"
#include "platform/Types.h"

class CArchive;
class RbBeamSpan;
class RbBeamSustain;

// Type byte: low 5 bits the beam kind of the CUtils table; 0x20 the start end has no support; 0x40
// the end end has none; 0x80 an arc group of its own.
class RbBeamGroup : public RbBasic
{
public:
    typedef CArray<RbBeamSpan*, RbBeamSpan*> SpanList;
    typedef CQuilArray<RbBeamGroup*, RbBeamGroup*> GroupList;

    RbBeamGroup();
    // Copies the member base, type, span count and ids; the error text starts empty.
    RbBeamGroup(const RbBeamGroup& other);
    RbBeamGroup& operator=(const RbBeamGroup&) = delete;
    // Deletes the support points of the owner story that name this group: the owner story, when
    // there is one, must still be alive.
    ~RbBeamGroup() override;

    // Persistence. Save writes the second layout (with the error text); Load reads the first layout
    // for version 1 and the second for any other. A short or damaged archive throws CArchiveException
    // and leaves the group as it was.
    void Save(CArchive& ar) const override;
    void Load(CArchive& ar, WORD version) override;

    // Virtual operations answered from the spans (the first span, or the last for the end node).
    using RbBasic::GetRebarDegree;
    using RbBasic::GetColID;
    using RbBasic::GetV;
    int GetConcreteMat() const override;
    void SetCenter(int id) override;          // no effect
    int GetCenter() const override;           // 0
    int GetEndNode() const override;          // 0 without spans
    void SetEndNode(int id) override;         // no effect
    int GetStartNode() const override;        // 0 without spans
    void SetStartNode(int id) override;       // no effect
    // The last node of GetNodeIds whatever i is; 0 when there is none.
    int GetColID(int i) const override;
    DWORD GetSize() const override;           // 0
    void SetSize(DWORD size) override;        // no effect
    // The first span's two rebar degrees; both left as they are without spans.
    virtual void GetRebarDegree(BYTE& d1, BYTE& d2);
    // V value i of the first span; -1.0 without spans.
    virtual double GetV(int i) const;
    virtual void SetV(int i, double value);   // no effect

    // Plain fields
    CQuilArray<int, int>& GetBeamIds() { return m_arBeamIds; }
    const CQuilArray<int, int>& GetBeamIds() const { return m_arBeamIds; }
    int GetSpan() const { return m_nSpan; }
    void SetSpan(int span) { m_nSpan = span; }
    BYTE GetType() const { return m_byType; }
    void SetType(BYTE type) { m_byType = type; }
    void SetError(CString error) { m_strError = error; }
    CString GetError() const { return m_strError; }
    int HasError() const { return m_strError.IsEmpty() ? 0 : 1; }
    bool IsContain(int id) const { return m_arBeamIds.FindElement(id) >= 0; }

    // Chain resolution through the owner story's span array.
    // Position k receives the span of id k, null for an id that names no span (a deleted one);
    // returns the number of ids.
    int GetBeams(SpanList* out) const;
    // The first span's start node, then the end node of every span; -1 (out untouched) without an
    // owner story. Ids that name no span are passed over.
    int GetNodeIds(CArray<int, int>* out) const;
    // Plan direction from the first span's offset start point to the last span's offset end point,
    // in [0, 2*pi); -1.0 for coincident points or no spans.
    double Direction() const;
    // Puts the span's id before the first span of the chain that starts where the span ends, else
    // at the end. The span count is not changed.
    void InsertToBeamIds(RbBeamSpan*& span);

    // Supports and geometry
    // The chain nodes that hold the beam (columns, walls, deeper or equal crossing beams); their
    // number. nodes may be null; onlyBeams, when given, is 1 when no node has a column or a wall.
    int GetSupports(CArray<int, int>* nodes, int* onlyBeams) const;
    // The depth of the first span through p; 0 when none; -1 without spans.
    int GetHeight(const CPoint2d& p) const;
    // The smallest support width of the columns at the supports; 0 when none is a column; -1 without
    // spans or supports.
    int GetMinColumnWidth() const;

    // Comparison. mode 0 also compares the support widths; any other mode only spans and supports.
    int IsIdentical(const RbBeamGroup& other, int mode) const;
    // Whether the rebar degrees of the first spans agree; other is only read, as the copy it once
    // was taken as would be.
    int IsRebarDegreeEqual(RbBeamGroup& other);

    // Joining. The groups joined must belong to this group's story, which owns them.
    // 0 when the two cannot be joined end to end, else the join mode: 1 first to first, 2 first to
    // last, 3 last to first, 4 last to last.
    int CanMergeByGeometry(const RbBeamGroup* other) const;
    // Joins other onto this group, then deletes it (with its support points) and takes it out of the
    // story's array. 0, with nothing changed, when they cannot be joined, other is this group or other
    // is not in the story's array.
    int MergeWith(RbBeamGroup* other);
    int MergeWith(int id);
    // groups is a list of the story's groups, not owning them. Every group joined is deleted and taken
    // out of groups, so that groups afterwards names only the groups still alive and not joined.
    // 1 when all are joined; 0 when some could not be (those joined before stay joined).
    int MergeWith(GroupList& groups);
    // 1 when every listed group can be reached from this one through end-to-end joins.
    int CanMerge(const GroupList& groups) const;
    // Splits the chain at every border between listed and unlisted ids; the runs after the first
    // become new groups placed after this one in the story's array. 0 when the list holds as many ids
    // as the chain or more, or an id that is not in the chain.
    int Unmerge(const CArray<int, int>& ids);

    // Support points
    // The support points of every span, in chain order. They are appended to the story's support list,
    // which owns them; the points made for this group by an earlier call are deleted first.
    void GetBeamsSustain(CQuilArray<RbBeamSustain*, RbBeamSustain*>& out);
    // add != 0 cuts the span at node into two (a new support); add == 0 removes the support at node:
    // at an inner node the two spans become one, at an end of the chain the span's end is freed.
    void ChangeBeamSustain(int add, int node);

private:
    void LoadVersion1(CArchive& ar, WORD version);
    void LoadVersion2(CArchive& ar, WORD version);
    void LoadLayout(CArchive& ar, WORD version, bool withError);

    int FindAvailId() const;
    // The spans of the chain that exist, in chain order.
    void GetLiveBeams(SpanList& out) const;
    RbBeamSpan* FirstSpan() const;
    RbBeamSpan* LastSpan() const;
    // Plan points of a span's nodes moved by its end offsets; a node missing from the map gives (0, 0)
    // before the offset.
    void SpanPoints(const RbBeamSpan& span, CPoint2d& start, CPoint2d& end) const;
    bool NodePoint(int node, CPoint2d& point) const;
    // The node's supporting member found by id: the column width first, else the wall's; false when
    // neither stands there.
    bool SupportWidthAt(int node, double direction, double& width) const;
    bool HasSupportAt(int node) const;
    bool IsGeometricSupport(int node) const;
    // Whether the crossing groups hold the chain at node v (no column or wall there).
    bool IsHeldByCrossingBeams(int v, int depth, int nodesLeft, bool& crossed) const;
    // Deletes and takes out of the story's support list the points made for this group.
    void ReleaseSustains();
    // Type byte of a join: the flag bits of both ANDed, the beam kind this group's (ANDing the kinds
    // would turn a frame beam joined with a non-frame beam into the unknown kind 0).
    BYTE JoinedType(BYTE otherType) const;
    void JoinAtRemovedSupport(RbBeamSpan* first, RbBeamSpan* second, int node);

    CQuilArray<int, int> m_arBeamIds;
    int m_nSpan;
    BYTE m_byType;
    CString m_strError;
};
