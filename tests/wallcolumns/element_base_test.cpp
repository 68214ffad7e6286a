// What every boundary element shares: the wall-offset block handed to the outline procedure by
// shape type code, the outline drawn anew through the data object's procedure (and left empty where
// there is none), the child-wall test and the values taken over the element's walls.
#include "tests/wallcolumns/WallColumnFixture.h"

#include "tests/support/ArchiveBytes.h"

#include "wallcolumns/RbOneWallColumn.h"
#include "wallcolumns/RbRectWallColumn.h"

namespace {

// An element of up to three walls, as the shapes with more walls hold them.
class WalledElement : public RbWallColumn
{
public:
    // An index past count gives null even when the slot in walls is filled, so a test can hide
    // walls by lowering count alone.
    RbWall* WallItem(LONG i) override { return i >= 0 && i < count ? walls[i] : nullptr; }
    RbWall* walls[3] = {};
    LONG count = 0;
};

struct Recorded
{
    int calls = 0;
    RbWallColumn* element = nullptr;
    tagWALLCOL_OFFSETS block;
};
// Global because the outline procedure is a plain function pointer, so the recorder has nowhere
// else to leave what it saw.
Recorded g_recorded;

void RecordingOutline(RbWallColumn* element, CArray<CPoint2d, const CPoint2d&>* outline, tagWALLCOL_OFFSETS* block)
{
    ++g_recorded.calls;
    g_recorded.element = element;
    // Copied by value, so the offsets can still be checked after the drawing has returned.
    g_recorded.block = *block;
    // A single known point per call: an outline that was appended to instead of replaced would
    // hold more than one.
    outline->Add(CPoint2d(1, 2));
}

class ElementBase : public WallColumnTest
{
protected:
    ElementBase()
    {
        // The record outlives each test, so calls counted by an earlier one have to be cleared
        // here.
        g_recorded = Recorded();
        for (int i = 0; i < 3; ++i) {
            WallTraits traits;
            // Grades run IV, ii, IV and concretes 30, 40, 50, so the strictest grade and the
            // highest concrete sit on different walls; the lower-case "ii" also checks that case
            // is ignored.
            traits.grade = i == 1 ? "grade ii" : "Grade IV";
            traits.concrete = 30 + 10 * i;
            element.walls[i] = AddBriefWall(*story, i == 0 ? "Q1" : "Q2", CPoint2d(0, 0), CPoint2d(1000, 0), traits);
            // Wall i gets the pair i + 1 and -(i + 1). The 9s fill the remaining offsets and must
            // never turn up in the block.
            element.walls[i]->SetGlobalOffset(i + 1.0, -(i + 1.0), 9, 9, 9, 9);
        }
        element.count = 3;
        element.SetOwner(story);
    }

    WalledElement element;
};

}  // namespace

TEST_F(ElementBase, OffsetBlockByShapeTypeCode)
{
    // walls is the number of walls whose offset pairs the block takes for that type; filled is the
    // expected return value.
    struct Case { LONG type; BOOL filled; int walls; };
    const Case cases[] = {{1, 1, 1}, {2, 1, 1}, {3, 1, 2}, {4, 1, 2}, {5, 1, 2}, {6, 1, 3}, {7, 1, 3}, {8, 1, 3},
                          {9, 0, 0}, {0, 0, 0}, {-1, 0, 0}, {10, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        element.SetWallColType(c.type);
        tagWALLCOL_OFFSETS block;
        EXPECT_EQ(FillWallOffsetBlock(&element, &block), c.filled);
        // Two slots per wall: d / 2 picks the wall, an even d its positive offset, an odd d its
        // negative one. For type 3 (two walls) slot 3 holds -2 and slot 4 stays 0, although the
        // element has a third wall.
        for (int d = 0; d < 10; ++d) {
            double expected = 0.0;
            if (d / 2 < c.walls)
                expected = d % 2 == 0 ? d / 2 + 1.0 : -(d / 2 + 1.0);
            EXPECT_DOUBLE_EQ(block.dOffsets[d], expected) << d;
        }
    }
    tagWALLCOL_OFFSETS block;
    EXPECT_EQ(FillWallOffsetBlock(nullptr, &block), 0);
    EXPECT_EQ(FillWallOffsetBlock(&element, nullptr), 0);
}

TEST_F(ElementBase, EveryReadOfTheOutlineDrawsItAnew)
{
    data.m_pfnOutlineProc = RecordingOutline;
    element.SetWallColType(WALLCOL_OVERLAPPED);
    // GetOutline hands out the stored outline without drawing, so this stray point stays until the
    // next read through GetOutLineVetext.
    element.GetOutline().Add(CPoint2d(5, 5));
    EXPECT_EQ(element.GetOutLineVetext().GetSize(), 1);   // replaced, not appended to
    EXPECT_EQ(element.GetOutLineVetext()[0], CPoint2d(1, 2));
    // One call for each of the two GetOutLineVetext reads; GetOutline adds none.
    EXPECT_EQ(g_recorded.calls, 2);
    EXPECT_EQ(g_recorded.element, &element);
    // This type takes no wall offsets, yet the procedure is still called, with a block of zeros.
    for (double d : g_recorded.block.dOffsets)
        EXPECT_DOUBLE_EQ(d, 0.0);
    element.SetWallColType(WALLCOL_T);
    element.RecalVertext();
    // Slot 5 is the second offset of the third wall, the last one this type fills; slot 6 onwards
    // stays zero.
    EXPECT_DOUBLE_EQ(g_recorded.block.dOffsets[5], -3.0);
    EXPECT_DOUBLE_EQ(g_recorded.block.dOffsets[6], 0.0);
}

// Without a procedure of the data object's the library's reference draws, which has no drawing for
// the base element; without a data object nothing draws.
TEST_F(ElementBase, NoProcedureDrawsTheReferenceAndNoDataObjectLeavesTheOutlineEmpty)
{
    data.m_pfnOutlineProc = nullptr;
    EXPECT_EQ(OutlineProcedureOf(&data), &WallColumnOutline);
    EXPECT_EQ(OutlineProcedureOf(nullptr), nullptr);
    data.m_pfnOutlineProc = RecordingOutline;
    EXPECT_EQ(OutlineProcedureOf(&data), &RecordingOutline);
    data.m_pfnOutlineProc = nullptr;
    // A leftover point shows that the outline is emptied even when nothing is drawn into it.
    element.GetOutline().Add(CPoint2d(5, 5));
    EXPECT_EQ(element.RecalVertext().GetSize(), 0);

    RbStructure bare;
    RbStory* loose = new RbStory(&bare);
    bare.m_arStories.Add(loose);
    element.SetOwner(loose);
    EXPECT_EQ(element.RecalVertext().GetSize(), 0);
    element.SetOwner(nullptr);
    EXPECT_EQ(element.RecalVertext().GetSize(), 0);
    EXPECT_EQ(element.IsTallBuilding(), 0);
    EXPECT_EQ(element.IsStoryReinforce(), 0);
}

TEST_F(ElementBase, ChildWallsIgnoreCase)
{
    RbWall probe;
    probe.SetName("q2");
    EXPECT_EQ(element.IsChildWallItem(&probe), 1);
    probe.SetName("Q3");
    EXPECT_EQ(element.IsChildWallItem(&probe), 0);
    EXPECT_EQ(element.IsChildWallItem(nullptr), 0);
}

TEST_F(ElementBase, GradeAndConcreteOverTheWalls)
{
    // The "max" grade is the strictest, which has the lowest number: 2 out of 4, 2, 4.
    EXPECT_EQ(element.GetWallsMaxSeisGrade(), 2);
    EXPECT_EQ(element.GetWallsMaxConcreteMat(), 50);
    // A grade that isn't recognised is passed over, so the two walls of grade IV decide; with none
    // recognised the result is -1.
    element.walls[1]->SetSeisGrade("Grade X", 1);
    EXPECT_EQ(element.GetWallsMaxSeisGrade(), 4);
    for (RbWall* wall : element.walls)
        wall->SetSeisGrade("none", 1);
    EXPECT_EQ(element.GetWallsMaxSeisGrade(), -1);
    element.count = 0;
    EXPECT_EQ(element.GetWallsMaxSeisGrade(), -1);
    EXPECT_EQ(element.GetWallsMaxConcreteMat(), -1);

    RbWallColumn plain;
    EXPECT_EQ(plain.GetType(), -1);
    EXPECT_EQ(plain.WallItem(0), nullptr);
    EXPECT_EQ(plain.GetPos(), nullptr);
    EXPECT_DOUBLE_EQ(plain.GetAsGouZao(), 0.0);
}

TEST_F(ElementBase, CopiesKeepTheirFieldsAndStartUnmodified)
{
    RbWallColumnBuilder builder(&data, 0);
    RbOneWallColumn* one = builder.BuildOneWallColumn(
        element.walls[0], AddNamedColumn(*story, "KZ1", CPoint2d(0, 0), 500, 500, 0.0), 1, 1, "1F", CPoint2d(0, 0), 1);
    // All three flags are set so that the copy shows which one is dropped: only the modified flag
    // starts again at 0.
    one->SetModifiedFlag(1);
    one->SetOverlapped(1);
    one->SetDeleted(1);
    RbOneWallColumn copy(*one);
    EXPECT_EQ(copy.IsModified(), 0);
    EXPECT_EQ(copy.IsOverlapped(), 1);
    EXPECT_EQ(copy.IsDeleted(), 1);
    EXPECT_EQ(copy.GetWallColType(), WALLCOL_ONE);
    EXPECT_EQ(copy.GetName(), one->GetName());
    // The copy points to the same wall and column objects; they are not duplicated.
    EXPECT_EQ(copy.GetWall0(), one->GetWall0());
    EXPECT_EQ(copy.GetColumn(), one->GetColumn());
    EXPECT_DOUBLE_EQ(copy.GetAs(), one->GetAs());
    EXPECT_DOUBLE_EQ(copy.GetSize()->d[OR_LC], one->GetSize()->d[OR_LC]);
    EXPECT_EQ(copy.GetOutline().GetSize(), one->GetOutline().GetSize());

    RbRectWallColumn* rect = builder.BuildRectWallColumn(1, element.walls[0], 2, "1F", CPoint2d(0, 0), 1);
    RbRectWallColumn rectCopy(*rect);
    EXPECT_EQ(rectCopy.WallItem(0), element.walls[0]);
    EXPECT_DOUBLE_EQ(rectCopy.GetLs(), rect->GetLs());
    // Comparing the archive bytes covers every saved field at once, including those not checked
    // one by one above.
    EXPECT_EQ(SavedBytes(rectCopy), SavedBytes(*rect));
}
