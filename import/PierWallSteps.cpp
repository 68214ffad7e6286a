// The pier values of the walls and the walls of the reinforcement brief: the pier results reduced to
// one per pier and given to its first piece, the walls' end points put in order, the brief walls
// made from the walls and the pieces of one pier joined, and the pier messages of the brief walls.
#include "import/DesignValueSteps.h"

#include "model/kit/GeUtils.h"
#include "model/kit/Point2d.h"
#include "model/kit/QuilGeLine2d.h"
#include "model/members/RbWall.h"
#include "model/structure/RbStory.h"
#include "model/structure/RbStructure.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

std::string Key(const CString& text) { return std::string(text, text.GetLength()); }
std::string Key(const CString& a, const CString& b) { return Key(a) + '\0' + Key(b); }

const char kNoMessage[] = "No Message";
const double kPointTolerance = 1e-6;

CString StoryName(const RbStory* story) { return story ? story->GetName() : CString(); }

// One record per story and pier label, in the order of their first records: the largest Asw, HAsw
// and shear zones of the group, the rest (the area name and the ratios) from its first record.
void ReduceToPiers(const CArray<CPierReinfResult, const CPierReinfResult&>& all,
                   CArray<CPierReinfResult, const CPierReinfResult&>& piers)
{
    std::unordered_map<std::string, int> pierOf;
    for (int i = 0; i < all.GetSize(); ++i) {
        const CPierReinfResult& r = all[i];
        auto found = pierOf.emplace(Key(StoryName(r.GetStory()), r.GetPierLabel()), piers.GetSize());
        if (found.second) {
            CPierReinfResult pier;
            pier.SetStory(r.GetStory());
            pier.SetAreaName(r.GetAreaName());
            pier.SetPierLabel(r.GetPierLabel());
            pier.SetAsw(r.GetAsw());
            pier.SetHAsw(r.GetHAsw());
            pier.SetShrZoneLeft(r.GetShrZoneLeft());
            pier.SetShrZoneRt(r.GetShrZoneRt());
            pier.SetRhoVLeft(r.GetRhoVLeft());
            pier.SetRhoVRt(r.GetRhoVRt());
            piers.Add(pier);
            continue;
        }
        CPierReinfResult& pier = piers[found.first->second];
        pier.SetAsw(std::max(pier.GetAsw(), r.GetAsw()));
        pier.SetHAsw(std::max(pier.GetHAsw(), r.GetHAsw()));
        // The first record of a piece holds its top station alone; the zones of the bottom station
        // arrive with the next one, and the pier keeps the longest, as it keeps the largest steel.
        pier.SetShrZoneLeft(std::max(pier.GetShrZoneLeft(), r.GetShrZoneLeft()));
        pier.SetShrZoneRt(std::max(pier.GetShrZoneRt(), r.GetShrZoneRt()));
    }
}

RbWall* FirstWallNamed(RbStory* story, const CString& name)
{
    if (story == nullptr) return nullptr;
    CMyArray<RbWall*, RbWall*>& walls = story->GetWallArray();
    for (int i = 0; i < walls.GetSize(); ++i)
        if (walls[i] != nullptr && walls[i]->GetName().Compare(name) == 0) return walls[i];
    return nullptr;
}

bool SamePoint(const CPoint2d& a, const CPoint2d& b) { return a.IsEqual(b, kPointTolerance); }

double Direction(const RbWall& wall)
{
    QuilGeLine2d line(wall.m_ptStart, wall.m_ptEnd);
    return NormalizeAngle(line.GetAngle());
}

bool SameOrOppositeDirection(const RbWall& w1, const RbWall& w2)
{
    const double a1 = Direction(w1);
    const double a2 = Direction(w2);
    return a1 == a2 || NormalizeAngle(a1 - M_PI) == a2 || NormalizeAngle(a2 - M_PI) == a1;
}

bool JoinsWith(const RbWall& w1, const RbWall& w2)
{
    return w1.GetPierName().Compare(w2.GetPierName()) == 0 && (w1.GetSize() & 0xFFFF) == (w2.GetSize() & 0xFFFF) &&
           SameOrOppositeDirection(w1, w2);
}

// A piece holds the pier's results when the pier gave it any: only the first piece of a pier gets
// them, the others keep zeros.
bool HoldsPierResults(const RbWall& w)
{
    return w.GetAswValue() != 0.0f || w.GetHAswValue() != 0.0f || w.GetShrZoneLeft() != 0.0f ||
           w.GetShrZoneRt() != 0.0f;
}

// The joined wall is a copy of one piece; it keeps the pier results of whichever piece holds them,
// the larger of each where both do, so that a pier of any number of pieces keeps its design steel.
void KeepPierResults(RbWall& joined, const RbWall& other)
{
    if (!HoldsPierResults(other)) return;
    if (!HoldsPierResults(joined)) {
        joined.SetAswHAswData(other.GetAswValue(), other.GetHAswValue());
        joined.SetShrZoneData(other.GetShrZoneLeft(), other.GetShrZoneRt());
        return;
    }
    joined.SetAswHAswData(std::max(joined.GetAswValue(), other.GetAswValue()),
                          std::max(joined.GetHAswValue(), other.GetHAswValue()));
    joined.SetShrZoneData(std::max(joined.GetShrZoneLeft(), other.GetShrZoneLeft()),
                          std::max(joined.GetShrZoneRt(), other.GetShrZoneRt()));
}

struct tagWallEndRef
{
    int nWall;
    int nEnd;   // 1 start, 2 end
};

// Joins the first pair of brief walls that meet at pt and belong together; true when one was joined.
bool JoinAtPoint(CMyArray<RbWall*, RbWall*>& brief, const CPoint2d& pt)
{
    std::vector<tagWallEndRef> ends;
    for (int w = 0; w < brief.GetSize(); ++w) {
        if (SamePoint(brief[w]->m_ptStart, pt)) ends.push_back({w, 1});
        if (SamePoint(brief[w]->m_ptEnd, pt)) ends.push_back({w, 2});
    }
    for (size_t i1 = 0; i1 < ends.size(); ++i1) {
        for (size_t i2 = i1 + 1; i2 < ends.size(); ++i2) {
            // A wall whose two ends coincide meets itself here.
            if (ends[i1].nWall == ends[i2].nWall) continue;
            RbWall* w1 = brief[ends[i1].nWall];
            RbWall* w2 = brief[ends[i2].nWall];
            if (!JoinsWith(*w1, *w2)) continue;
            // The joined wall runs from w1's far end to w2's far end, whichever of its ends w2
            // meets the point with.
            const CPoint2d far2 = ends[i2].nEnd == 1 ? w2->m_ptEnd : w2->m_ptStart;
            if (ends[i1].nEnd == 1)
                w1->m_ptStart = far2;
            else
                w1->m_ptEnd = far2;
            RbWall* joined = new RbWall(*w1);
            KeepPierResults(*joined, *w2);
            const int hi = std::max(ends[i1].nWall, ends[i2].nWall);
            const int lo = std::min(ends[i1].nWall, ends[i2].nWall);
            brief.RemoveAt(hi);
            brief.RemoveAt(lo);
            delete w1;
            delete w2;
            brief.Add(joined);
            return true;
        }
    }
    return false;
}

// Each join takes two walls out of the list and appends one, so that walls move down past the wall
// being visited and their end points would go unvisited; the pass is run again until one joins
// nothing. The first pass joins as a single pass does, so each pair joins in the same order.
void JoinPiersOfStory(CMyArray<RbWall*, RbWall*>& brief)
{
    std::vector<CPoint2d> points;
    auto addPoint = [&points](const CPoint2d& p) {
        for (const CPoint2d& q : points)
            if (SamePoint(q, p)) return;
        points.push_back(p);
    };
    bool joined = true;
    while (joined) {
        joined = false;
        for (int k = 0; k < brief.GetSize(); ++k) {
            addPoint(brief[k]->m_ptStart);
            addPoint(brief[k]->m_ptEnd);
            for (const CPoint2d& pt : points)
                if (JoinAtPoint(brief, pt)) joined = true;
        }
    }
}

}  // namespace

void ReducePierResults(RbStructure& structure)
{
    CArray<CPierReinfResult, const CPierReinfResult&> all;
    all.Copy(structure.m_arPierResults);
    structure.m_arPierResults.RemoveAll();
    ReduceToPiers(all, structure.m_arPierResults);
    for (int i = 0; i < structure.m_arPierResults.GetSize(); ++i) {
        const CPierReinfResult& r = structure.m_arPierResults[i];
        RbWall* wall = FirstWallNamed(r.GetStory(), r.GetAreaName());
        if (wall == nullptr) continue;
        wall->SetAswHAswData(r.GetAsw(), r.GetHAsw());
        wall->SetShrZoneData(r.GetShrZoneLeft(), r.GetShrZoneRt());
    }
}

void OrderEndPoints(CPoint2d* first, CPoint2d* second)
{
    if (first == nullptr || second == nullptr) return;
    if (first->x <= second->x && first->y <= second->y) return;
    std::swap(first->x, second->x);
    std::swap(first->y, second->y);
}

void OrderWallEndPoints(RbStructure& structure)
{
    for (int s = 0; s < structure.m_arStories.GetSize(); ++s) {
        CMyArray<RbWall*, RbWall*>& walls = structure.m_arStories[s]->GetWallArray();
        for (int i = 0; i < walls.GetSize(); ++i)
            if (walls[i] != nullptr) OrderEndPoints(&walls[i]->m_ptStart, &walls[i]->m_ptEnd);
    }
}

void RefillWallsForReifBrief(RbStructure& structure)
{
    for (int s = 0; s < structure.m_arStories.GetSize(); ++s) {
        RbStory* story = structure.m_arStories[s];
        CMyArray<RbWall*, RbWall*>& brief = story->GetWallsForReifBriefArray();
        brief.DeleteAll();
        CMyArray<RbWall*, RbWall*>& walls = story->GetWallArray();
        for (int i = 0; i < walls.GetSize(); ++i)
            if (walls[i] != nullptr) brief.Add(new RbWall(*walls[i]));
    }
}

void BuildWallsForReifBrief(RbStructure& structure)
{
    for (int s = 0; s < structure.m_arStories.GetSize(); ++s)
        JoinPiersOfStory(structure.m_arStories[s]->GetWallsForReifBriefArray());
}

void AttachPierMessages(RbStructure& structure, const CArray<tagPierMessage, const tagPierMessage&>& messages)
{
    std::unordered_map<std::string, int> firstMessage;
    for (int i = messages.GetSize() - 1; i >= 0; --i)
        if (messages[i].strMessage.Compare(kNoMessage) != 0)
            firstMessage[Key(messages[i].strStory, messages[i].strPierLabel)] = i;
    for (int s = 0; s < structure.m_arStories.GetSize(); ++s) {
        RbStory* story = structure.m_arStories[s];
        CMyArray<RbWall*, RbWall*>& brief = story->GetWallsForReifBriefArray();
        for (int i = 0; i < brief.GetSize(); ++i) {
            if (brief[i] == nullptr) continue;
            auto found = firstMessage.find(Key(story->GetName(), brief[i]->GetPierName()));
            brief[i]->SetWarnMsg(found == firstMessage.end() ? CString(kNoMessage) : messages[found->second].strMessage);
        }
    }
}
