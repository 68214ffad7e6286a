// RbOverlappedWallColumn: the group that overlap grouping makes of two or more boundary elements of
// a story whose released outlines overlap. It points at its members and keeps the group's free
// walls; its outline is the contour around the members' released outlines (from isovane), and it
// supplies the dimension and mark data the host draws for the group. Its story holds and deletes it.
#pragma once

#include "wallcolumns/RbWallColumn.h"

// A free wall of a group: a wall at which the chain of members ends, with the member that carries it.
struct tagFREE_WALL_INFO
{
    RbWall* pWall = nullptr;          // not owned
    RbWallColumn* pWallCol = nullptr; // not owned
    // -1: the start arm of a 2-wall T's through wall ("start"); 1: its end arm ("end"); 0: the wall.
    LONG nEnd = 0;
};

typedef CArray<RbWallColumn*, RbWallColumn*> CWallColList;
typedef CArray<tagFREE_WALL_INFO, tagFREE_WALL_INFO&> CFreeWallList;

class RbOverlappedWallColumn : public RbWallColumn
{
public:
    // No members, no free walls.
    RbOverlappedWallColumn();
    // As the default, then CommInit(elems, frees).
    RbOverlappedWallColumn(CWallColList& elems, CFreeWallList& frees);
    // The base copy and copies of both lists; the members stay shared.
    RbOverlappedWallColumn(const RbOverlappedWallColumn& other);
    // The members are not deleted: the story's arrays own them.
    ~RbOverlappedWallColumn() override;

    // Persistence: the base block, the member count and names, the free-wall count and per record
    // the wall's name, the member's name and the end. On load the names are found again in the
    // owning story (ignoring case); a name that finds nothing leaves a null entry. A short or
    // damaged block throws CArchiveException and leaves both lists as they were.
    void Save(CArchive& ar) const override;
    void Load(CArchive& ar, WORD version) override;

    // The contour as Overlapped last made it (or as loaded); not drawn again.
    CWallColOutline& GetOutLineVetext() override { return GetOutline(); }
    // Named by "YAZ(%d)": the members' summed As; else the highest As-to-outline-area ratio of the
    // members (areas of their outlines drawn anew; a member of no area left out) times the group's
    // own area. Asking it, as asking any of the group's values, leaves the members' outlines as they
    // were.
    double GetAs() override;
    // The highest member stirrup ratio, 0.0 at least.
    double GetAsv() override;

    // Members and their outline
    // Both lists replaced by copies of the given ones.
    void CommInit(CWallColList& elems, CFreeWallList& frees);
    CWallColList& GetElems() { return m_arElems; }
    const CFreeWallList& GetFreeWalls() const { return m_arFrees; }
    // "YAZ(%d)" when a member's name holds a Y in either case, else "GAZ(%d)", with the id.
    void InitName();
    // The outline becomes the contour of the members' released outlines (free walls not pushed out;
    // members without an owner or an outline left out). 0, the outline unchanged, when no contour
    // can be made; 1 otherwise, the outline unchanged too when the contour came back empty.
    int Overlapped();

    // Marks the host draws: per free-wall record, then for the group's mark, a position, a direction
    // angle (radians), an Ls and an Lc, appended to the caller's arrays (nothing is emptied first).
    void GetFreeWallPosAngleArray(CArray<CPoint2d, const CPoint2d&>& positions, CArray<double, double&>& angles);
    // The records' Ls, then the mark length of the library's last GetFreeWallPosAngleArray call.
    void GetFreeWallLsArray(CArray<double, double&>& values);
    // The records' Lc, then 0.0.
    void GetFreeWallLcArray(CArray<double, double&>& values);
    // The column polygons of the One, OL and OT members (those of more than 2 points), their points
    // one polygon after another and one count per polygon; both arrays emptied first.
    void GetColPloygon(CArray<CPoint2d, const CPoint2d&>& points, CArray<int, int>& counts);

    // Queries that place the mark
    // The wall that carries the mark: the first wall, not free, of a Rect member (2-wall T members
    // passed over), else the one of the largest Ls above 0; null when there is none.
    RbWall* LookupMarkWall();
    // The mark's point beside wall, near the member that carries it; angle gets the wall's direction.
    // For a wall no member carries: the point (0, 0).
    CPoint2d FindMarkPos(RbWall* wall, double& angle);
    // Which of a and b a mark at direction angle (in [0, 2*pi)) takes; (0, 0) for another angle.
    static CPoint2d ChoicePoint(CPoint2d a, CPoint2d b, double angle);
    // 1 when a free-wall record's wall bears wall's name (exact), else 0.
    int IsFreeWall(RbWall* wall);
    // Appends each member once per wall item of wall's name (exact); the array's size.
    LONG GetWallCol(CWallColList& elements, RbWall* wall);
    // 1 for a T member two of whose three wall items bear the same name (exact).
    int Is2WallT(RbWallColumn* element);

private:
    void LoadVersion1(CArchive& ar, WORD version);
    // The mark: its point and direction, and the library's mark length.
    void MarkOfWall(RbWall* mark, CPoint2d& point, double& angle);
    void MarkOfSharedWall(CPoint2d& point, double& angle);
    // The two outline vertices that close member across the arm arg names, moved back by its ls.
    void ReleaseCandidates(RbWallColumn* member, RbWall* arg, CPoint2d out[2]);
    CPoint2d ChoiceOfArm(RbWallColumn* member, RbWall* arg, double angle);
    CPoint2d ChoiceOfSelector(RbWallColumn* tee, double angle);
    // The argument that asks a member about record's wall: the selector of its end on a 2-wall T.
    RbWall* ArmArgument(const tagFREE_WALL_INFO& record, RbWall& selector);
    // Appends measure (Ls or Lc) of each free-wall record's arm, 0.0 for a record without a member,
    // then last.
    void AppendArmValues(CArray<double, double&>& values, double (RbWallColumn::*measure)(RbWall*), double last);
    // Moves the 2-wall T members of cols to tees, last first.
    void SplitTees(CWallColList& cols, CWallColList& tees);
    // ask's answer, where ask draws the member's outline anew; the member gets back the outline it
    // had, since grouping left it released and the group's marks are placed from it.
    template <class F>
    static auto KeepingOutline(RbWallColumn& member, F ask)
    {
        CWallColOutline kept;
        kept.Copy(member.GetOutline());
        auto answer = ask();
        member.GetOutline().Copy(kept);
        return answer;
    }

    CWallColList m_arElems;     // not owned
    CFreeWallList m_arFrees;
};
