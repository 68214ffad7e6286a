/*
 * Builds, copies and destroys a span, manages its container of pieces, finds its parent and nodes
 * through the owner story, and reads and writes its archive block. The container pointer ties
 * these together: AddBeamContainer and LoadPieces replace it, Explode and Save read it, and the
 * destructor deletes it. A piece is itself a span, so saving, loading and exploding recurse into
 * nested pieces. Save and the load methods must keep the same field order, since nothing in the
 * stream names a field.
 */
#include "model/members/RbBeamSpan.h"

#include "model/members/RbBeamElements.h"
#include "model/members/RbMiniBeam.h"
#include "model/members/UnsetValue.h"
#include "model/structure/RbAxisNodeMap.h"
#include "model/structure/RbStory.h"
#include "model/structure/RbStructure.h"
#include "platform/CArchive.h"

#include <memory>

namespace {

// The error text the design program writes when it has nothing to report.
const char kNoMessage[] = "NO MESSAGE";

// An archived test-point record holds the six doubles in this order of the record's fields.
double tagTestPointData::*const kArchivedTpdOrder[6] = {
    &tagTestPointData::bottomSteel, &tagTestPointData::topSteel,     &tagTestPointData::station,
    &tagTestPointData::shear,       &tagTestPointData::torsionLong, &tagTestPointData::torsionTrans,
};

}  // namespace

RbBeamSpan::RbBeamSpan()
    : RbBasic(11),
      m_nParentID(-1),
      m_bNonprismatic(0),
      m_dRelElev{RB_UNSET_DOUBLE, RB_UNSET_DOUBLE},
      m_byType(0),
      m_nElev(0),
      m_nCardinalPoint(10),
      m_strJtOffCSys("Local"),
      m_dJtOffset{0.0, 0.0, 0.0, 0.0, 0.0, 0.0},
      m_dDZBelow{0.0, 0.0},
      m_pContainer(nullptr)
{
    AllocRein(0);
}

RbBeamSpan::RbBeamSpan(const RbBeamSpan& other)
    : RbBasic(other),
      m_nParentID(other.m_nParentID),
      m_bNonprismatic(other.m_bNonprismatic),
      m_dRelElev{other.m_dRelElev[0], other.m_dRelElev[1]},
      m_byType(other.m_byType),
      m_nElev(other.m_nElev),
      m_nCardinalPoint(other.m_nCardinalPoint),
      m_strJtOffCSys(other.m_strJtOffCSys),
      m_dDZBelow{other.m_dDZBelow[0], other.m_dDZBelow[1]},
      m_strErrMsg(other.m_strErrMsg),
      m_strDesignSect(other.m_strDesignSect),
      m_strOriginName(other.m_strOriginName),
      m_pContainer(nullptr)
{
    for (int i = 0; i < 6; ++i)
        m_dJtOffset[i] = other.m_dJtOffset[i];
    m_arTpds.Copy(other.m_arTpds);
    // The copy gets a container of its own, because each span deletes its container in the
    // destructor and a shared pointer would be freed twice.
    if (other.m_pContainer != nullptr) {
        m_pContainer = new RbBeamElements;
        *m_pContainer = *other.m_pContainer;
    }
}

RbBeamSpan::~RbBeamSpan()
{
    delete m_pContainer;
}

// Parent link

void RbBeamSpan::SetParent(RbBeamSpan* parent)
{
    // The link is an id, not a pointer, so it is looked up afresh on each GetParent call and goes
    // stale if the parent's id changes later.
    m_nParentID = parent != nullptr ? parent->GetID() : -1;
}

RbBeamSpan* RbBeamSpan::GetParent() const
{
    RbStory* story = GetOwner();
    if (m_nParentID == -1 || story == nullptr)
        return nullptr;
    SpanArray& spans = story->GetBeamSpanArray();
    int index = spans.FindIndexByID(m_nParentID);
    return index < 0 ? nullptr : spans[index];
}

// Container

void RbBeamSpan::AddBeamContainer(RbBeamElements* c)
{
    // Handing in the container the span already holds must not delete it; that call just renews
    // the parent ids of its pieces.
    if (c != m_pContainer)
        delete m_pContainer;
    m_pContainer = c;
    if (c == nullptr)
        return;
    SpanArray& pieces = c->GetPieces();
    for (int i = 0; i < pieces.GetSize(); ++i)
        if (pieces[i] != nullptr)
            pieces[i]->SetParent(this);
}

int RbBeamSpan::GetBeamContainer(RbBeamElements*& c) const
{
    c = m_pContainer;
    return c != nullptr ? 1 : 0;
}

// Works on copies, so the span's own container stays as it is. A split piece is replaced by its
// leaves, and one whose container is not split counts as a leaf once that container is dropped:
// pieces A and B, with B split into B1 and B2, append A, B1, B2.
int RbBeamSpan::Explode(SpanArray& out)
{
    if (m_pContainer == nullptr || !m_pContainer->IsSplit())
        return 0;
    SpanArray copies;
    m_pContainer->CopyPiecesTo(copies);
    for (int i = 0; i < copies.GetSize(); ++i) {
        RbBeamSpan* piece = copies[i];
        if (piece->HasBeamContainer()) {
            SpanArray leaves;
            if (piece->Explode(leaves) != 0) {
                out.Append(leaves);
                leaves.RemoveAll();  // out owns them now
                continue;
            }
            piece->AddBeamContainer(nullptr);
        }
        out.Add(new RbMiniBeam(*piece));
    }
    return 1;
}

// Owner chain

const RbAxisNodeMap* RbBeamSpan::GetAxisNodeMap() const
{
    RbStory* story = GetOwner();
    RbStructure* structure = story != nullptr ? story->GetOwner() : nullptr;
    return structure != nullptr ? &structure->m_mapAxisNode : nullptr;
}

CNotification* RbBeamSpan::GetNotification() const
{
    RbStory* story = GetOwner();
    RbStructure* structure = story != nullptr ? story->GetOwner() : nullptr;
    return structure != nullptr ? structure->getNotification() : nullptr;
}

bool RbBeamSpan::GetNodePoint(int node, CPoint2d& point) const
{
    const RbAxisNodeMap* map = GetAxisNodeMap();
    return map != nullptr && map->GetPointOfId(node, &point) != 0;
}

void RbBeamSpan::GetEndPoints(CPoint2d& start, CPoint2d& end, bool withOffsets) const
{
    // The lookup results are not passed on: without a node map both points keep the values the
    // caller gave them, and the offsets are still added.
    GetNodePoint(GetStartNode(), start);
    GetNodePoint(GetEndNode(), end);
    if (withOffsets) {
        start.Offset(GetOffset(0));
        end.Offset(GetOffset(1));
    }
}

// Archive

void RbBeamSpan::Save(CArchive& ar) const
{
    RbBasic::Save(ar);
    ar << m_byType << m_nElev << m_nCardinalPoint << m_strJtOffCSys;
    for (double offset : m_dJtOffset)
        ar << offset;
    ar << m_dDZBelow[0] << m_dDZBelow[1];
    ar << m_strErrMsg << m_strAnalysisSect << m_strDesignProc << m_strOriginName;
    ar << m_dRelElev[0] << m_dRelElev[1] << m_bNonprismatic << m_strDesignSect << m_nParentID;

    // An empty container is written like none at all: the count is 0, no flags follow, and loading
    // gives a span without a container.
    int pieceCount = m_pContainer != nullptr ? m_pContainer->GetPieces().GetSize() : 0;
    ar << pieceCount;
    if (pieceCount > 0) {
        ar << m_pContainer->GetSplitFlag() << m_pContainer->GetPieceClassFlag();
        for (int i = 0; i < pieceCount; ++i)
            m_pContainer->GetPieces()[i]->Save(ar);
    }

    ar << m_arTpds.GetSize();
    for (int i = 0; i < m_arTpds.GetSize(); ++i)
        for (double tagTestPointData::*field : kArchivedTpdOrder)
            ar << m_arTpds[i].*field;
}

void RbBeamSpan::Load(CArchive& ar, WORD version)
{
    LoadVersion1(ar, version);
}

void RbBeamSpan::LoadVersion1(CArchive& ar, WORD version)
{
    RbBasic::Load(ar, version);
    ar >> m_byType >> m_nElev >> m_nCardinalPoint >> m_strJtOffCSys;
    for (double& offset : m_dJtOffset)
        ar >> offset;
    ar >> m_dDZBelow[0] >> m_dDZBelow[1];
    ar >> m_strErrMsg >> m_strAnalysisSect >> m_strDesignProc >> m_strOriginName;
    ar >> m_dRelElev[0] >> m_dRelElev[1] >> m_bNonprismatic >> m_strDesignSect >> m_nParentID;

    // Only the design program's "No Message" stands for no error: any other text, also one with the
    // letters N and O side by side (NOT, NODE, CANNOT), is a real error and is kept.
    m_strErrMsg.MakeUpper();
    // The trimmed copy serves the comparison alone: " No message " is emptied, while any other
    // text keeps its outer blanks but stays in upper case.
    CString trimmed = m_strErrMsg;
    trimmed.Trim();
    if (trimmed == kNoMessage)
        m_strErrMsg.Empty();

    LoadPieces(ar, version);
    LoadTestPoints(ar);
}

void RbBeamSpan::LoadPieces(CArchive& ar, WORD version)
{
    // Smallest archived piece: a member block (51 bytes) and a span block (109 bytes) with empty
    // texts, no values, no pieces and no test points.
    const int kMinPieceBytes = 51 + 109;
    // The 109 bytes of a span block are 8 up to the empty system name, 64 for joint offsets and
    // DZBelow, 4 for four empty texts, 25 up to the parent id and 8 for the two counts. A field
    // added to Save changes this sum.
    int pieceCount = ar.ReadArrayCount(kMinPieceBytes);
    if (pieceCount <= 0) {
        AddBeamContainer(nullptr);
        return;
    }
    // The container is built aside and replaces the span's own only when every piece has loaded, so
    // a damaged archive never leaves a span with empty piece slots. The pieces' parent ids are
    // those of the archive.
    std::unique_ptr<RbBeamElements> container(new RbBeamElements);
    BYTE split = 0;
    int pieceClass = 0;
    ar >> split >> pieceClass;
    container->SetSplitFlag(split);
    container->SetPieceClassFlag(pieceClass);
    SpanArray& pieces = container->GetPieces();
    for (int i = 0; i < pieceCount; ++i) {
        std::unique_ptr<RbBeamSpan> piece(pieceClass != 0 ? new RbBeamSpan : new RbMiniBeam);
        // The owner is set before loading because a piece with nested pieces passes its own owner
        // on to them in the same way.
        piece->SetOwner(GetOwner());
        piece->Load(ar, version);
        pieces.Add(piece.release());
    }
    // The pointer is swapped directly because AddBeamContainer would overwrite the archived parent
    // ids with this span's id.
    delete m_pContainer;
    m_pContainer = container.release();
}

void RbBeamSpan::LoadTestPoints(CArchive& ar)
{
    int count = ar.ReadArrayCount(static_cast<int>(sizeof(tagTestPointData)));
    // Records are read into a local list first, so a read that throws leaves the span's present
    // test points untouched.
    TestPointArray records;
    records.SetSize(count);
    for (int i = 0; i < count; ++i)
        for (double tagTestPointData::*field : kArchivedTpdOrder)
            ar >> records[i].*field;
    m_arTpds.Copy(records);
}
