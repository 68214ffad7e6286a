/*
 * Answers a beam group's questions by turning its stored span ids into spans of the owner story,
 * anew at each call, so it keeps no span pointer that a deletion could leave dangling. GetBeams
 * does the lookup, GetLiveBeams drops the ids that name nothing, and the end nodes, node list and
 * direction build on that. Without an owner story no id resolves to a span. The archive part
 * stores the ids and not the spans, so the story must hold its spans before a loaded group can
 * answer from them.
 */
#include "model/members/RbBeamGroup.h"

#include "model/members/RbBeamSpan.h"
#include "model/structure/RbAxisNodeMap.h"
#include "model/structure/RbStory.h"
#include "model/structure/RbStructure.h"
#include "platform/CArchive.h"

RbBeamGroup::RbBeamGroup() : RbBasic(1), m_nSpan(0), m_byType(0)
{
}

RbBeamGroup::RbBeamGroup(const RbBeamGroup& other)
    : RbBasic(other), m_nSpan(other.m_nSpan), m_byType(other.m_byType)
{
    m_arBeamIds.Copy(other.m_arBeamIds);
}

// A support point never outlives its group: the points made for it leave the story's list with it.
RbBeamGroup::~RbBeamGroup()
{
    ReleaseSustains();
    m_arBeamIds.RemoveAll();
}

// ---- Virtual operations ----

int RbBeamGroup::GetConcreteMat() const
{
    // The first existing span answers for the whole chain, so a different grade further along does
    // not show; if the first id names no span, the next one takes over.
    RbBeamSpan* first = FirstSpan();
    return first != nullptr ? first->GetConcreteMat() : 0;
}

void RbBeamGroup::SetCenter(int)
{
}

int RbBeamGroup::GetCenter() const
{
    return 0;
}

int RbBeamGroup::GetEndNode() const
{
    RbBeamSpan* last = LastSpan();
    return last != nullptr ? last->GetEndNode() : 0;
}

void RbBeamGroup::SetEndNode(int)
{
}

int RbBeamGroup::GetStartNode() const
{
    RbBeamSpan* first = FirstSpan();
    return first != nullptr ? first->GetStartNode() : 0;
}

void RbBeamGroup::SetStartNode(int)
{
}

int RbBeamGroup::GetColID(int) const
{
    CArray<int, int> nodes;
    // GetNodeIds gives -1 without an owner story and 0 without spans; both end as node 0.
    if (GetNodeIds(&nodes) <= 0 || nodes.GetSize() == 0)
        return 0;
    return nodes[nodes.GetSize() - 1];
}

DWORD RbBeamGroup::GetSize() const
{
    return 0;
}

void RbBeamGroup::SetSize(DWORD)
{
}

void RbBeamGroup::GetRebarDegree(BYTE& d1, BYTE& d2)
{
    RbBeamSpan* first = FirstSpan();
    if (first != nullptr)
        first->GetRebarDegree(d1, d2);
}

double RbBeamGroup::GetV(int i) const
{
    RbBeamSpan* first = FirstSpan();
    return first != nullptr ? first->GetV(i) : -1.0;
}

void RbBeamGroup::SetV(int, double)
{
}

// ---- Chain resolution ----

int RbBeamGroup::GetBeams(SpanList* out) const
{
    const int count = m_arBeamIds.GetSize();
    if (out == nullptr)
        return count;
    out->SetSize(count);
    RbStory* story = GetOwner();
    for (int k = 0; k < count; ++k) {
        // An id that does not resolve keeps its place as null, so position k here is position k in
        // the id array.
        RbBeamSpan* span = nullptr;
        if (story != nullptr) {
            const int index = story->FindBeamSpanIndex(m_arBeamIds[k]);
            span = index >= 0 ? story->GetBeamSpanArray()[index] : nullptr;
        }
        (*out)[k] = span;
    }
    return count;
}

void RbBeamGroup::GetLiveBeams(SpanList& out) const
{
    GetBeams(&out);
    // Going backwards, a removal shifts only entries already checked.
    for (int k = out.GetSize() - 1; k >= 0; --k)
        if (out[k] == nullptr)
            out.RemoveAt(k);
}

RbBeamSpan* RbBeamGroup::FirstSpan() const
{
    SpanList spans;
    GetLiveBeams(spans);
    return spans.GetSize() > 0 ? spans[0] : nullptr;
}

RbBeamSpan* RbBeamGroup::LastSpan() const
{
    SpanList spans;
    GetLiveBeams(spans);
    return spans.GetSize() > 0 ? spans[spans.GetSize() - 1] : nullptr;
}

int RbBeamGroup::GetNodeIds(CArray<int, int>* out) const
{
    if (GetOwner() == nullptr)
        return -1;
    CArray<int, int> nodes;
    SpanList spans;
    GetLiveBeams(spans);
    if (spans.GetSize() > 0)
        nodes.Add(spans[0]->GetStartNode());
    // Each span adds only its end node, so n existing spans give n + 1 entries: 1-2, 2-3, 3-4 give
    // 1, 2, 3, 4, and without the middle span 1, 2, 4.
    for (int k = 0; k < spans.GetSize(); ++k)
        nodes.Add(spans[k]->GetEndNode());
    if (out != nullptr)
        out->Copy(nodes);
    return nodes.GetSize();
}

bool RbBeamGroup::NodePoint(int node, CPoint2d& point) const
{
    RbStory* story = GetOwner();
    RbStructure* structure = story != nullptr ? story->GetOwner() : nullptr;
    return structure != nullptr && structure->m_mapAxisNode.GetPointOfId(node, &point) != 0;
}

void RbBeamGroup::SpanPoints(const RbBeamSpan& span, CPoint2d& start, CPoint2d& end) const
{
    start = CPoint2d();
    end = CPoint2d();
    NodePoint(span.GetStartNode(), start);
    NodePoint(span.GetEndNode(), end);
    start.Offset(span.GetOffset(0));
    end.Offset(span.GetOffset(1));
}

double RbBeamGroup::Direction() const
{
    RbBeamSpan* first = FirstSpan();
    RbBeamSpan* last = LastSpan();
    if (first == nullptr)
        return -1.0;
    CPoint2d start, unused, end;
    SpanPoints(*first, start, unused);
    SpanPoints(*last, unused, end);
    return RbAxisNodeMap::Direction(start, end);
}

int RbBeamGroup::FindAvailId() const
{
    RbStory* story = GetOwner();
    if (story == nullptr)
        return 1;
    CMyArray<RbBeamGroup*, RbBeamGroup*>& groups = story->GetBeamGroupArray();
    // Takes the smallest free id from 1 up: with 1, 2 and 4 in use it gives 3.
    int id = 1;
    while (groups.FindIndexByID(id) >= 0)
        ++id;
    return id;
}

void RbBeamGroup::InsertToBeamIds(RbBeamSpan*& span)
{
    SpanList spans;
    // The list with its nulls is needed because k is used as an index into the id array; a
    // filtered list would be out of step after a deleted span. With spans 1-2 and 2-3 in the
    // chain, a span 0-1 goes to position 0 and a span 3-4 to the end.
    GetBeams(&spans);
    for (int k = 0; k < spans.GetSize(); ++k) {
        if (spans[k] != nullptr && spans[k]->GetStartNode() == span->GetEndNode()) {
            m_arBeamIds.InsertAt(k, span->GetID());
            return;
        }
    }
    m_arBeamIds.Add(span->GetID());
}

// ---- Archive ----

void RbBeamGroup::Save(CArchive& ar) const
{
    // LoadLayout reads these fields back in the same order, so a change here must be matched
    // there.
    RbBasic::Save(ar);
    ar << m_arBeamIds.GetSize();
    for (int k = 0; k < m_arBeamIds.GetSize(); ++k)
        ar << m_arBeamIds[k];
    ar << m_nSpan << m_byType << m_strError;
}

void RbBeamGroup::Load(CArchive& ar, WORD version)
{
    if (version == 1)
        LoadVersion1(ar, version);
    else
        LoadVersion2(ar, version);
}

void RbBeamGroup::LoadVersion1(CArchive& ar, WORD version)
{
    LoadLayout(ar, version, false);
}

void RbBeamGroup::LoadVersion2(CArchive& ar, WORD version)
{
    LoadLayout(ar, version, true);
}

// Everything is read aside first, so that a damaged archive leaves the group as it was.
void RbBeamGroup::LoadLayout(CArchive& ar, WORD version, bool withError)
{
    RbBeamGroup loaded;
    loaded.SetOwner(GetOwner());
    loaded.RbBasic::Load(ar, version);
    const int count = ar.ReadArrayCount(4);
    CQuilArray<int, int> ids;
    ids.SetSize(count);
    for (int k = 0; k < count; ++k)
        ar >> ids[k];
    int span = 0;
    BYTE type = 0;
    CString error;
    ar >> span >> type;
    // The first layout has no text, so loading it leaves the group with an empty error.
    if (withError)
        ar >> error;

    RbBasic::operator=(loaded);
    m_arBeamIds.Copy(ids);
    m_nSpan = span;
    m_byType = type;
    m_strError = error;
}
