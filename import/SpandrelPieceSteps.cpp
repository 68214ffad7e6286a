// The spandrel pieces between the wall-area step and their stories: corners in space, the copies as
// imported, the joining of pieces that ETABS stores in two stories, and the hand-over; then, in the
// stories, the joining of same-named spandrels and their design messages.
#include "import/DesignValueSteps.h"

#include "import/ArePanelsStacked.h"
#include "import/ModelTableSteps.h"
#include "model/members/RbSpandrel.h"
#include "model/structure/RbStory.h"
#include "model/structure/RbStructure.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

std::string Key(const CString& text) { return std::string(text, text.GetLength()); }
std::string Key(const CString& a, const CString& b) { return Key(a) + '\0' + Key(b); }

const char kNoMessage[] = "No Message";

// The elevations of the story's level and of the level below it (the records run from the top
// down); 0 for a level that is not there.
void LevelElevations(const RbStructure& structure, const CString& storyName, double& e1, double& e2)
{
    e1 = e2 = 0.0;
    const CArray<tagStoryLevelData, const tagStoryLevelData&>& levels = structure.m_arStoryLevels;
    for (int i = 0; i < levels.GetSize(); ++i) {
        if (levels[i].strName.Compare(storyName) != 0) continue;
        e1 = levels[i].dElevation;
        if (i + 1 < levels.GetSize()) e2 = levels[i + 1].dElevation;
        return;
    }
}

void AddCorner(const CModelImportContext& context, const CFrameImportLists& points, const CString& point,
               const CString& pointStory, double e1, double e2, RbSpandrel& piece)
{
    const int r = points.FirstPointRecord(point);
    if (r < 0) return;
    const CPointCoordinatesData& record = context.pStructure->m_arPointCoordinates[r];
    const double below = context.Length(static_cast<float>(record.m_dDZBelow));
    const double z = (pointStory.Compare("Same") == 0 ? e1 : e2) - below;
    piece.m_arCornerPoints.Add(CPoint3d(context.Length(static_cast<float>(record.m_dX)),
                                        context.Length(static_cast<float>(record.m_dY)), z));
    piece.m_arCornerStories.Add(pointStory);
}

bool StackedPanels(const RbSpandrel& a, const RbSpandrel& b)
{
    if (a.m_arCornerPoints.GetSize() != 4 || b.m_arCornerPoints.GetSize() != 4) return false;
    const CArray<CPoint3d, const CPoint3d&>& p = a.m_arCornerPoints;
    const CArray<CPoint3d, const CPoint3d&>& q = b.m_arCornerPoints;
    return ArePanelsStacked(p[0], p[1], p[2], p[3], q[0], q[1], q[2], q[3]);
}

// The placeholders of a piece that moves from one story to another follow it, so that its results
// are asked for in its new story.
template <class Record>
void MovePlaceholders(CArray<Record, const Record&>& records, const CString& areaName, const CString& formerStory,
                      RbStory* story)
{
    for (int i = 0; i < records.GetSize(); ++i) {
        Record& r = records[i];
        if (r.GetAreaName().Compare(areaName) == 0 && r.GetStory() != nullptr &&
            r.GetStory()->GetName().Compare(formerStory) == 0)
            r.SetStory(story);
    }
}

float SetOrUnset(float value) { return value < 0.0f ? -1.0f : value; }

// The pieces of one spandrel were designed as one; whichever of them carries a value (the unset
// value is -1.0) passes it on to the spandrel that stays.
void TakeLargerDesignValues(RbSpandrel& keeper, const RbSpandrel& joined)
{
    keeper.SetTopSteelForLeft(std::max(keeper.GetTopSteelForLeft(), joined.GetTopSteelForLeft()));
    keeper.SetTopSteelForRt(std::max(keeper.GetTopSteelForRt(), joined.GetTopSteelForRt()));
    keeper.SetBotSteelForLeft(std::max(keeper.GetBotSteelForLeft(), joined.GetBotSteelForLeft()));
    keeper.SetBotSteelForRt(std::max(keeper.GetBotSteelForRt(), joined.GetBotSteelForRt()));
    keeper.SetAVert(std::max(keeper.GetAVert(), joined.GetAVert()));
}

WORD HighHalf(DWORD word) { return static_cast<WORD>(word >> 16); }

}  // namespace

void PlaceSpandrelCorners(const CModelImportContext& context, const CFrameImportLists& points,
                          const CArray<tagWallConnectivityData, const tagWallConnectivityData&>& walls,
                          const SpandrelPieceList& pieces)
{
    std::unordered_map<std::string, int> firstWall;
    for (int i = walls.GetSize() - 1; i >= 0; --i) firstWall[Key(walls[i].strWall)] = i;
    const tagWallConnectivityData none;
    for (int i = 0; i < pieces.GetSize(); ++i) {
        RbSpandrel* piece = pieces[i];
        if (piece == nullptr) continue;
        double e1, e2;
        LevelElevations(*context.pStructure, piece->GetOwner() ? piece->GetOwner()->GetName() : CString(), e1, e2);
        auto found = firstWall.find(Key(piece->GetName()));
        const tagWallConnectivityData& wc = found == firstWall.end() ? none : walls[found->second];
        AddCorner(context, points, wc.strPoint1, wc.strPt1Story, e1, e2, *piece);
        AddCorner(context, points, wc.strPoint2, wc.strPt2Story, e1, e2, *piece);
        AddCorner(context, points, wc.strPoint3, wc.strPt3Story, e1, e2, *piece);
        AddCorner(context, points, wc.strPoint4, wc.strPt4Story, e1, e2, *piece);
    }
}

void CopySpandrelPiecesAsImported(RbStructure& structure, const SpandrelPieceList& pieces)
{
    for (int s = 0; s < structure.m_arStories.GetSize(); ++s) {
        RbStory* story = structure.m_arStories[s];
        for (int i = 0; i < pieces.GetSize(); ++i) {
            RbSpandrel* piece = pieces[i];
            if (piece == nullptr || piece->GetOwner() == nullptr ||
                piece->GetOwner()->GetName().Compare(story->GetName()) != 0)
                continue;
            story->GetEtabsSpandrelsArray().Add(new RbSpandrel(*piece));
        }
    }
}

void JoinSpandrelPieces(RbStructure& structure, SpandrelPieceList& pieces,
                        CArray<CSpandrelFlexureResult, const CSpandrelFlexureResult&>& flexurePieces,
                        CArray<CSpandrelShearResult, const CSpandrelShearResult&>& shearPieces)
{
    std::vector<RbSpandrel*> dropped;
    const int count = pieces.GetSize();
    for (int i = 0; i < count; ++i) {
        RbSpandrel* piece = pieces[i];
        if (piece == nullptr || piece->GetOwner() == nullptr) continue;
        const CString ownerName = piece->GetOwner()->GetName();
        if (ownerName.Compare(piece->m_strLabelStory) == 0) continue;
        bool stacked = false;
        for (int j = i + 1; j < count && !stacked; ++j) {
            const RbSpandrel* other = pieces[j];
            stacked = other != nullptr && other->m_strSpandrelLabel.Compare(piece->m_strSpandrelLabel) == 0 &&
                      StackedPanels(*piece, *other);
        }
        if (stacked) {
            dropped.push_back(piece);
            continue;
        }
        const LONG target = structure.GetStoryIndexByName(piece->m_strLabelStory);
        if (target == RbStructure::kNoStory) continue;
        RbStory* story = structure.m_arStories[target];
        piece->SetOwner(story);
        MovePlaceholders(flexurePieces, piece->GetName(), ownerName, story);
        MovePlaceholders(shearPieces, piece->GetName(), ownerName, story);
    }
    for (RbSpandrel* piece : dropped) {
        pieces.RemoveAt(pieces.FindElement(piece));
        delete piece;
    }
}

void HandSpandrelPiecesToStories(SpandrelPieceList& pieces)
{
    for (int i = 0; i < pieces.GetSize(); ++i) {
        RbSpandrel* piece = pieces[i];
        if (piece == nullptr) continue;
        piece->SetTopSteelForLeft(SetOrUnset(piece->GetTopSteelForLeft()));
        piece->SetTopSteelForRt(SetOrUnset(piece->GetTopSteelForRt()));
        piece->SetBotSteelForLeft(SetOrUnset(piece->GetBotSteelForLeft()));
        piece->SetBotSteelForRt(SetOrUnset(piece->GetBotSteelForRt()));
        piece->SetAVert(SetOrUnset(piece->GetAVert()));
        if (piece->GetOwner() != nullptr) piece->GetOwner()->GetSpandrelArray().Add(piece);
    }
}

void JoinSameNamedSpandrels(RbStructure& structure, SpandrelPieceList* pieces)
{
    for (int s = 0; s < structure.m_arStories.GetSize(); ++s) {
        CQuilArray<RbSpandrel*, RbSpandrel*>& spandrels = structure.m_arStories[s]->GetSpandrelArray();
        // One spandrel of a name keeps the depth of them all: a spandrel that ETABS stores in two
        // stories is as deep as its pieces together, however many there are. Its thickness stays.
        std::unordered_map<std::string, int> firstOfName;
        CArray<int, int> joined;
        for (int i = 0; i < spandrels.GetSize(); ++i) {
            RbSpandrel* spandrel = spandrels[i];
            if (spandrel == nullptr) continue;
            auto first = firstOfName.emplace(Key(spandrel->GetName()), i);
            if (first.second) continue;
            RbSpandrel* keeper = spandrels[first.first->second];
            const DWORD depth = static_cast<DWORD>(HighHalf(keeper->GetSize())) + HighHalf(spandrel->GetSize());
            const DWORD held = depth > 0xFFFF ? 0xFFFF : depth;
            keeper->SetSize((held << 16) | (keeper->GetSize() & 0xFFFF));
            TakeLargerDesignValues(*keeper, *spandrel);
            joined.Add(i);
        }
        for (int k = joined.GetSize() - 1; k >= 0; --k) {
            RbSpandrel* spandrel = spandrels[joined[k]];
            spandrels.RemoveAt(joined[k]);
            const int listed = pieces ? pieces->FindElement(spandrel) : -1;
            if (listed >= 0) pieces->RemoveAt(listed);
            delete spandrel;
        }
    }
}

void AttachSpandrelMessages(RbStructure& structure, const CArray<tagSpandrelMessage, const tagSpandrelMessage&>& messages)
{
    std::unordered_map<std::string, int> firstMessage;
    for (int i = messages.GetSize() - 1; i >= 0; --i)
        if (messages[i].strMessage.Compare(kNoMessage) != 0)
            firstMessage[Key(messages[i].strStory, messages[i].strSpandrelLabel)] = i;
    for (int s = 0; s < structure.m_arStories.GetSize(); ++s) {
        CQuilArray<RbSpandrel*, RbSpandrel*>& spandrels = structure.m_arStories[s]->GetSpandrelArray();
        for (int i = 0; i < spandrels.GetSize(); ++i) {
            RbSpandrel* spandrel = spandrels[i];
            if (spandrel == nullptr) continue;
            auto found = firstMessage.find(Key(spandrel->m_strLabelStory, spandrel->m_strSpandrelLabel));
            spandrel->SetWarnMsg(found == firstMessage.end() ? CString(kNoMessage) : messages[found->second].strMessage);
        }
    }
}
