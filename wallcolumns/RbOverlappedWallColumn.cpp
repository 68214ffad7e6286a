/*
 * Builds an overlap group from its members: the outline is a contour drawn around theirs, and the
 * name and reinforcement figures are worked out from theirs. CommInit fills the two lists that
 * everything else walks, either directly or at the end of a load. GetAs depends on earlier steps:
 * it reads the name that InitName sets to choose its rule, and the outline that Overlapped or a
 * load leaves to get the group's area. On disk the members and walls are only names, so loading
 * needs an owning story in which to find them.
 */
#include "wallcolumns/RbOverlappedWallColumn.h"

#include "isovane/MakeContorLine.h"
#include "model/kit/GeUtils.h"
#include "model/members/RbWall.h"
#include "model/structure/RbStory.h"
#include "platform/CArchive.h"

#include <vector>

RbOverlappedWallColumn::RbOverlappedWallColumn()
{
}

RbOverlappedWallColumn::RbOverlappedWallColumn(CWallColList& elems, CFreeWallList& frees)
{
    CommInit(elems, frees);
}

RbOverlappedWallColumn::RbOverlappedWallColumn(const RbOverlappedWallColumn& other) : RbWallColumn(other)
{
    m_arElems.Copy(other.m_arElems);
    m_arFrees.Copy(other.m_arFrees);
}

RbOverlappedWallColumn::~RbOverlappedWallColumn()
{
}

void RbOverlappedWallColumn::CommInit(CWallColList& elems, CFreeWallList& frees)
{
    m_arElems.Copy(elems);
    m_arFrees.Copy(frees);
}

void RbOverlappedWallColumn::InitName()
{
    const char* format = "GAZ(%d)";
    for (int i = 0; i < m_arElems.GetSize(); ++i) {
        if (m_arElems[i] == nullptr)
            continue;
        // One Y member decides for the whole group, so the search stops there. With id 7 the name
        // becomes YAZ(7), whose capital Y is what GetAs later looks for.
        CString name = m_arElems[i]->GetName();
        if (name.Find('Y') >= 0 || name.Find('y') >= 0) {
            format = "YAZ(%d)";
            break;
        }
    }
    CString name;
    name.Format(format, GetID());
    SetName(name);
}

// ---------------------------------------------------------------------------------------------
// Outline

int RbOverlappedWallColumn::Overlapped()
{
    // The free walls are handed to each member's owner as walls to leave out when it releases the
    // outline.
    CArray<RbWall*, RbWall*> exclude;
    for (int i = 0; i < m_arFrees.GetSize(); ++i)
        exclude.Add(m_arFrees[i].pWall);

    // The members' released outlines as closed runs of segments, each numbered by its member: an
    // outline may pass its first point again, so only the number tells where the next one begins.
    std::vector<QuilGeLine2d> lines;
    std::vector<int> flags;
    for (int i = 0; i < m_arElems.GetSize(); ++i) {
        RbWallColumn* member = m_arElems[i];
        if (member == nullptr || member->GetOwner() == nullptr)
            continue;
        CWallColOutline released;
        int n = member->GetOwner()->GetReleasedVertexBySetting(member, &released, &exclude);
        for (int k = 0; k < n; ++k) {
            // The modulo closes the run: with n = 4, the last segment goes from released[3] back
            // to released[0]. One flag is pushed per segment, so both vectors keep the same
            // length.
            lines.emplace_back(released[k], released[(k + 1) % n]);
            flags.push_back(i);
        }
    }

    // The block borrows the vectors' storage, so it is filled only after the last push; later
    // growth could move the data and leave these pointers dangling.
    tagMETA_GRAPHIC_COLLECTION block = {};
    block.pLines = lines.data();
    block.pFlags = flags.data();
    block.nCount = static_cast<int>(lines.size());
    if (MakeContorLine(&block, nullptr) == 0)
        return 0;
    // What came back is the contour's own, never the arrays handed in.
    bool fresh = block.pLines != lines.data();
    if (block.pLines != nullptr && block.pFlags != nullptr && block.nCount != 0 && fresh) {
        CWallColOutline& outline = GetOutline();
        outline.RemoveAll();
        // Only each segment's start is kept, so a contour of 6 segments gives 6 vertices.
        for (int i = 0; i < block.nCount; ++i)
            outline.Add(block.pLines[i].GetStart());
    }
    if (fresh)
        delete[] block.pLines;
    // Tested apart from the lines, since the vector's own storage must not be passed to delete[].
    if (block.pFlags != flags.data())
        delete[] block.pFlags;
    return 1;
}

// ---------------------------------------------------------------------------------------------
// Reinforcement

double RbOverlappedWallColumn::GetAs()
{
    if (GetName().Find('Y') >= 0) {
        double sum = 0.0;
        for (int i = 0; i < m_arElems.GetSize(); ++i) {
            if (m_arElems[i] != nullptr)
                sum += m_arElems[i]->GetAs();
        }
        return sum;
    }
    if (m_arElems.GetSize() == 0)
        return 0.0;
    // Members with As 500 on area 100000 and 800 on 200000 give ratios 0.005 and 0.004; the
    // larger, applied to a group area of 250000, gives 1250.
    double ratio = 0.0;
    for (int i = 0; i < m_arElems.GetSize(); ++i) {
        RbWallColumn* member = m_arElems[i];
        if (member == nullptr)
            continue;
        double area = KeepingOutline(*member, [member] { return PolygonArea(member->RecalVertext()); });
        // A member of no area has no ratio to give; dividing would poison the group's As.
        if (area == 0.0)
            continue;
        double r = member->GetAs() / area;
        if (r >= ratio)
            ratio = r;
    }
    return PolygonArea(GetOutline()) * ratio;
}

double RbOverlappedWallColumn::GetAsv()
{
    // These are ratios, so the largest governs and they are not summed as As can be.
    double asv = 0.0;
    for (int i = 0; i < m_arElems.GetSize(); ++i) {
        if (m_arElems[i] != nullptr && m_arElems[i]->GetAsv() > asv)
            asv = m_arElems[i]->GetAsv();
    }
    return asv;
}

// ---------------------------------------------------------------------------------------------
// Archive

namespace {

// A null pointer still writes a name, so the entries on disk match the count written before them.
CString NameOf(const RbBasic* member)
{
    return member != nullptr ? member->GetName() : CString();
}

}  // namespace

void RbOverlappedWallColumn::Save(CArchive& ar) const
{
    RbWallColumn::Save(ar);
    // LoadVersion1 reads in exactly this order; a change here needs the same change there.
    ar << static_cast<int>(m_arElems.GetSize());
    for (int i = 0; i < m_arElems.GetSize(); ++i)
        ar << NameOf(m_arElems[i]);
    ar << static_cast<int>(m_arFrees.GetSize());
    for (int i = 0; i < m_arFrees.GetSize(); ++i) {
        const tagFREE_WALL_INFO& record = m_arFrees[i];
        ar << NameOf(record.pWall) << NameOf(record.pWallCol) << record.nEnd;
    }
}

void RbOverlappedWallColumn::Load(CArchive& ar, WORD version)
{
    LoadVersion1(ar, version);
}

void RbOverlappedWallColumn::LoadVersion1(CArchive& ar, WORD version)
{
    RbWallColumn::Load(ar, version);
    RbStory* story = GetOwner();

    // The smallest size one stored name can have, given to ReadArrayCount along with the request
    // for the count.
    const int kMinNameBytes = 1;
    CWallColList elems;
    int n = ar.ReadArrayCount(kMinNameBytes);
    for (int i = 0; i < n; ++i) {
        CString name;
        ar >> name;
        // A null is added rather than skipped, which keeps the entries in their saved positions;
        // loops over the members therefore test for null.
        elems.Add(story != nullptr ? story->GetWallColByName(name) : nullptr);
    }
    // Two names of at least 1 byte and a 4-byte end make 6 bytes per record.
    const int kMinRecordBytes = 2 * kMinNameBytes + 4;
    CFreeWallList frees;
    int m = ar.ReadArrayCount(kMinRecordBytes);
    for (int i = 0; i < m; ++i) {
        CString wallName, elemName;
        LONG end;
        ar >> wallName >> elemName >> end;
        tagFREE_WALL_INFO record;
        record.pWall = story != nullptr ? story->GetWallReifBriefByName(wallName) : nullptr;
        record.pWallCol = story != nullptr ? story->GetWallColByName(elemName) : nullptr;
        record.nEnd = end;
        frees.Add(record);
    }
    // The lists are replaced only here, after the last read, so an exception thrown earlier cannot
    // leave them half filled.
    CommInit(elems, frees);
}
