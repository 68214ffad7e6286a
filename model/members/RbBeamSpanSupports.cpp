// The supports of a beam group's span: listing its support points, turning a node of a span of
// pieces into a support by cutting the span in two, and joining the pieces of two spans into one.
#include "model/members/RbBeamSpan.h"

#include "model/kit/GeUtils.h"
#include "model/members/RbBeamElements.h"
#include "model/members/RbBeamGroup.h"
#include "model/members/RbBeamSustain.h"
#include "model/structure/RbStory.h"

#include <cstdlib>

namespace {

const BYTE kStartFree = 0x20;
const BYTE kEndFree = 0x40;

RbBeamSustain* NewSustain(int node, const CPoint2d& pos, int has, int modify, double angle, RbBeamGroup* group)
{
    RbBeamSustain* point = new RbBeamSustain;
    point->SetPos(pos);
    point->SetPosID(node);
    point->SetID(node);
    point->SetAngle(angle);
    point->SetHas(has);
    point->SetDrawStatus(1);
    point->SetModifyStatus(modify);
    point->SetBeamGroup(group);
    return point;
}

bool IsKnown(const CArray<CPoint2d, CPoint2d>& known, const CPoint2d& p)
{
    for (int i = 0; i < known.GetSize(); ++i)
        if (known[i] == p)
            return true;
    return false;
}

// ---- Names of split spans ----

bool IsNameTaken(RbStory* story, const CString& name)
{
    return story != nullptr && story->GetBeamSpanArray().FindByName(name) != nullptr;
}

CString WithNumber(const CString& base, int n)
{
    CString name;
    name.Format("%s-%d", base.c_str(), n);
    return name;
}

// The name with every "-k" turned into "-n".
CString Renumbered(const CString& name, int k, int n)
{
    CString from, to;
    from.Format("-%d", k);
    to.Format("-%d", n);
    CString result = name;
    result.Replace(from, to);
    return result;
}

// The first number free for base + "-n", from n upward.
CString FirstFreeNumbered(RbStory* story, const CString& base, int n)
{
    const int limit = n + (story != nullptr ? story->GetBeamSpanArray().GetSize() : 0) + 1;
    while (n < limit && IsNameTaken(story, WithNumber(base, n)))
        ++n;
    return WithNumber(base, n);
}

// A span named N takes N-1, or N-(k+1) after the first span of the story whose name holds N-1
// (k read after its first "-"); a span N-k takes N-(k+1). Names are how members are found again, so
// the number is raised further past names the story already carries; a name whose text after the
// "-" is no number (KL-A) takes a number of its own behind it.
CString SplitName(const RbBeamSpan& span)
{
    RbStory* story = span.GetOwner();
    const CString name = span.GetName();
    const int dash = name.Find('-');
    if (dash < 0) {
        int n = 1;
        const CString pattern = WithNumber(name, 1);
        CMyArray<RbBeamSpan*, RbBeamSpan*>* spans = story != nullptr ? &story->GetBeamSpanArray() : nullptr;
        for (int i = 0; spans != nullptr && i < spans->GetSize(); ++i) {
            const CString other = (*spans)[i] != nullptr ? (*spans)[i]->GetName() : CString();
            if (other.Find(pattern) >= 0) {
                n = std::atoi(other.Mid(other.Find('-') + 1).c_str()) + 1;
                break;
            }
        }
        return FirstFreeNumbered(story, name, n);
    }
    const int k = std::atoi(name.Mid(dash + 1).c_str());
    if (Renumbered(name, k, k + 1) == name)
        return FirstFreeNumbered(story, name, 1);
    const int limit = (story != nullptr ? story->GetBeamSpanArray().GetSize() : 0) + 1;
    int n = k + 1;
    while (n < k + 1 + limit && IsNameTaken(story, Renumbered(name, k, n)))
        ++n;
    return Renumbered(name, k, n);
}

int NextSpanId(RbStory* story)
{
    int largest = 0;
    if (story != nullptr) {
        CMyArray<RbBeamSpan*, RbBeamSpan*>& spans = story->GetBeamSpanArray();
        for (int i = 0; i < spans.GetSize(); ++i)
            if (spans[i] != nullptr && spans[i]->GetID() > largest)
                largest = spans[i]->GetID();
    }
    return largest + 1;
}

// The leaf pieces of span, or a copy of the span itself when it has none, appended to out.
void LeafCopiesTo(RbBeamSpan& span, CMyArray<RbBeamSpan*, RbBeamSpan*>& out)
{
    if (span.Explode(out) == 0)
        out.Add(new RbBeamSpan(span));
}

}  // namespace

void RbBeamSpan::GetSustains(CQuilArray<RbBeamSustain*, RbBeamSustain*>& out, double angle, RbBeamGroup* group) const
{
    out.RemoveAll();
    RbStory* story = GetOwner();
    CArray<CPoint2d, CPoint2d> known;
    const int ends[2] = {GetStartNode(), GetEndNode()};
    const BYTE freeBits[2] = {kStartFree, kEndFree};
    for (int e = 0; e < 2; ++e) {
        CPoint2d pos;
        GetNodePoint(ends[e], pos);
        const bool held = story != nullptr && (story->HasColumn(ends[e]) != 0 || story->HasWall(ends[e], nullptr) != 0);
        out.Add(NewSustain(ends[e], pos, (m_byType & freeBits[e]) ? 0 : 1, held ? 0 : 1, angle, group));
        known.Add(pos);
    }
    if (m_pContainer == nullptr)
        return;
    // Only the pieces' nodes are read: the container's own pieces serve.
    const SpanArray& pieces = m_pContainer->GetPieces();
    for (int i = 0; i < pieces.GetSize(); ++i) {
        for (int node : {pieces[i]->GetStartNode(), pieces[i]->GetEndNode()}) {
            CPoint2d pos;
            GetNodePoint(node, pos);
            if (IsKnown(known, pos))
                continue;
            out.Add(NewSustain(node, pos, 0, 1, angle, group));
            known.Add(pos);
        }
    }
}

int RbBeamSpan::ChangeBeamSpanForAddSustain(int node, RbBeamGroup* group)
{
    if (node == GetStartNode()) {
        m_byType &= static_cast<BYTE>(~kStartFree);
        return 1;
    }
    if (node == GetEndNode()) {
        m_byType &= static_cast<BYTE>(~kEndFree);
        return 1;
    }
    if (m_pContainer == nullptr)
        return 0;
    SpanArray copies;
    m_pContainer->CopyPiecesTo(copies);
    bool startsPiece = false;
    for (int i = 0; i < copies.GetSize() && !startsPiece; ++i)
        startsPiece = copies[i]->GetStartNode() == node;
    if (!startsPiece)
        return 0;

    RbStory* story = GetOwner();
    RbStory* groupStory = group != nullptr && group->GetOwner() != nullptr ? group->GetOwner() : story;
    if (groupStory == nullptr)
        return 0;  // nothing could own the span cut off
    RbBeamSpan* cut = new RbBeamSpan(*this);
    cut->SetName(SplitName(*this));
    cut->SetID(NextSpanId(story));
    cut->SetOwner(groupStory);

    cut->SetEndNode(node);
    SetStartNode(node);
    {
        SpanArray& spans = groupStory->GetBeamSpanArray();
        const int index = spans.FindIndexByID(GetID());
        if (index >= 0 && spans[index] != this) {
            spans[index]->SetStartNode(GetStartNode());
            spans[index]->SetEndNode(GetEndNode());
        }
    }
    if (group != nullptr) {
        group->InsertToBeamIds(cut);
        group->SetSpan(group->GetSpan() + 1);
    }

    // Pieces that lie on the cut-off part go with it; the rest stay, both in piece order.
    CPoint2d a, b;
    GetNodePoint(cut->GetStartNode(), a);
    GetNodePoint(cut->GetEndNode(), b);
    SpanArray cutPieces, ownPieces;
    for (int i = 0; i < copies.GetSize(); ++i) {
        CPoint2d p, q;
        GetNodePoint(copies[i]->GetStartNode(), p);
        GetNodePoint(copies[i]->GetEndNode(), q);
        const bool onCut = IsPointOnLineFine(&p, &a, &b, true) && IsPointOnLineFine(&q, &a, &b, true);
        (onCut ? cutPieces : ownPieces).Add(copies[i]);
    }
    copies.RemoveAll();  // the two lists own the copies now

    for (RbBeamSpan* span : {cut, this}) {
        SpanArray& list = span == cut ? cutPieces : ownPieces;
        RbBeamElements* container = RbBeamElements::FromSpansAsMiniBeams(list);
        container->SetSplitFlag(1);
        span->LinkBeamSpan(list);
        span->AddBeamContainer(container);
    }

    SpanArray& spans = groupStory->GetBeamSpanArray();
    const int index = spans.FindIndexByID(GetID());
    spans.InsertAt(index >= 0 ? index : spans.GetSize(), cut);
    return 1;
}

void RbBeamSpan::CombinMiniBeams(RbBeamSpan*& other, int node)
{
    // Only the copies made here are freed: this span and other stay where they are.
    SpanArray mine, theirs, joined;
    LeafCopiesTo(*this, mine);
    LeafCopiesTo(*other, theirs);
    SpanArray& front = GetStartNode() == node ? theirs : mine;
    SpanArray& back = GetStartNode() == node ? mine : theirs;
    joined.Append(front);
    joined.Append(back);
    front.RemoveAll();
    back.RemoveAll();
    AddBeamContainer(RbBeamElements::FromSpansAsFullSpans(joined));
}
