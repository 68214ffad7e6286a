// Points, member templates and frame members: node ids from point labels (labels whose digits
// form 0, labels too long for an id), unknown end labels, columns' relative elevations, beams and
// columns placed on their stories with their sections and releases, rows that name no story,
// section or template, brace rows, and the section assignments of each frame kind.
#include "model/members/RbBeamSpan.h"
#include "model/members/RbColumn.h"
#include "model/members/RbWall.h"
#include "model/structure/CSectionRecord.h"
#include "tests/import/ModelStepFixture.h"

#include <set>

namespace {

class FrameMembersImport : public ModelStepFixture
{
protected:
    void Point(const char* label, double x, double y, double dz = 0.0)
    {
        m_fx.Table("Point Coordinates").Row({{"Point", label}, {"X", x}, {"Y", y}, {"DZBelow", dz}});
    }
    void Beam(const char* name, const char* i, const char* j)
    {
        m_fx.Table("Beam Connectivity Data").Row({{"Beam", name}, {"IEndPt", i}, {"JEndPt", j}});
    }
    void Column(const char* name, const char* i, const char* j)
    {
        m_fx.Table("Column Connectivity Data").Row({{"Column", name}, {"IEndPt", i}, {"JEndPt", j}});
    }
    void Assign(const char* story, const char* line, const char* type, const char* designSect,
                const char* analysisSect = "", const char* releases = "No", double angle = 0.0)
    {
        m_fx.Table("Frame Assignments Summary")
            .Row({{"Story", story}, {"Line", line}, {"LineType", type}, {"DesignSect", designSect},
                  {"AnalysisSect", analysisSect}, {"Releases", releases}, {"AxisAngle", angle}});
    }
    void Section(const char* name, bool concrete = true)
    {
        CSectionRecord* r = new CSectionRecord;
        r->SetSectionName(name);
        r->SetMaterialType(concrete ? 1 : 3);
        m_structure.m_arSections.Add(r);
    }
    // Points, templates and frame members, as the import runs them; the result of the frame step.
    BOOL ReadFrames(WORD lengthCode = 1)
    {
        const CModelImportContext& context = Open(lengthCode);
        ReadPoints(context, m_lists);
        ReadFrameTemplates(context, m_lists, m_beams, m_columns, m_braces);
        ReadWallTemplates(context, m_lists, m_walls, m_wallRecords);
        BOOL result = ReadFrameMembers(context, m_beams, m_columns, m_braces);
        if (result) ReadFrameSectionAssignments(context, m_lists, m_columns, m_braces);
        return result;
    }
    int NodeOf(const char* label) const { return m_lists.NodeOfPoint(label); }
    // Beam B1 from point 1 to point 2, section B300X600, and the story 1F, for rows to name.
    RbStory* OneBeamOnFirstStory()
    {
        Point("1", 0, 0);
        Point("2", 6000, 0);
        Beam("B1", "1", "2");
        Section("B300X600");
        return AddStory("1F");
    }

    CFrameImportLists m_lists;
    CMyArray<RbBeamSpan*, RbBeamSpan*> m_beams;
    CMyArray<RbColumn*, RbColumn*> m_columns, m_braces;
    CMyArray<RbWall*, RbWall*> m_walls;
    CArray<tagWallConnectivityData, const tagWallConnectivityData&> m_wallRecords;
};

TEST_F(FrameMembersImport, PointLabelsGiveNodeIdsOfTheirDigits)
{
    Point("12", 1, 2);
    Point("12A", 3, 4);
    Point("120", 5, 6);
    Point("P5", 7, 8);
    ReadFrames(1000);
    EXPECT_EQ(NodeOf("12"), 12);
    EXPECT_EQ(NodeOf("12A"), 120);
    EXPECT_EQ(NodeOf("120"), 1200);
    EXPECT_EQ(NodeOf("P5"), 5);
    EXPECT_EQ(Node(1200).x, 5000.0);
    EXPECT_EQ(Node(5).y, 8000.0);
    ASSERT_EQ(m_structure.m_arPointCoordinates.GetSize(), 4);
    EXPECT_EQ(m_structure.m_arPointCoordinates[3].m_dY, 8.0);  // records keep database units
}

TEST_F(FrameMembersImport, LabelsWithoutAnIdOfTheirOwnGetFreeIds)
{
    // Digits that form 0 never become free by appending zeros, and a digit string beyond 32 bits
    // cannot grow: each of these points still gets an id of its own, and reading ends.
    Point("7", 0, 0);
    Point("0", 1, 0);
    Point("A", 2, 0);
    Point("00", 3, 0);
    Point("99999999999", 4, 0);
    Point("99999999999X", 5, 0);
    Point("214748364", 6, 0);
    Point("2147483640", 7, 0);
    ReadFrames();
    std::set<int> ids;
    for (const char* label : {"7", "0", "A", "00", "99999999999", "99999999999X", "214748364", "2147483640"}) {
        int id = NodeOf(label);
        EXPECT_GT(id, 0) << label;
        ids.insert(id);
    }
    EXPECT_EQ(ids.size(), 8u);
    EXPECT_EQ(m_structure.m_mapAxisNode.GetCount(), 8);
    EXPECT_EQ(Node(NodeOf("0")).x, 1.0);
    EXPECT_EQ(Node(NodeOf("99999999999X")).x, 5.0);
}

TEST_F(FrameMembersImport, TemplatesTakeTheirEndNodesAndColumnsTheirDropsBelow)
{
    Point("1", 0, 0);
    Point("2", 6, 0, 0.5);
    Beam("B1", "1", "2");
    Beam("B2", "2", "NOSUCH");
    Column("C1", "1", "2");
    ReadFrames(1000);
    ASSERT_EQ(m_beams.GetSize(), 2);
    EXPECT_EQ(m_beams[0]->GetID(), 1);
    EXPECT_EQ(m_beams[0]->GetStartNode(), 1);
    EXPECT_EQ(m_beams[0]->GetEndNode(), 2);
    // An end that names no point has no node, not the node of the beam before.
    EXPECT_EQ(m_beams[1]->GetStartNode(), 2);
    EXPECT_EQ(m_beams[1]->GetEndNode(), 0);
    ASSERT_EQ(m_columns.GetSize(), 1);
    EXPECT_EQ(m_columns[0]->GetID(), 1);
    EXPECT_EQ(m_columns[0]->GetUpperNode(), 2);
    double bottom = 1.0, top = 1.0;
    m_columns[0]->GetRelElevation(&bottom, &top);
    EXPECT_DOUBLE_EQ(bottom, 0.0);
    EXPECT_DOUBLE_EQ(top, -500.0);
}

TEST_F(FrameMembersImport, FrameRowsPlaceCopiesOnTheirStories)
{
    Point("1", 0, 0);
    Point("2", 6000, 0);
    Point("3", 0, 6000);
    Beam("B1", "1", "2");
    Beam("B2", "1", "3");
    Column("C1", "1", "1");
    Section("C600X600");
    Section("B300X600");
    Section("STEEL", false);
    Section("B300X600");
    RbStory* first = AddStory("1F");
    RbStory* second = AddStory("2F");
    Assign("1F", "C1", "Column", "C600X600", "", "No", 90.0);
    Assign("2f", "C1", "COLUMN", "N/A", "STEEL");
    Assign("1F", "B1", "Beam", "N/A", "B300X600");
    Assign("1F", "B2", "Beam", "B300X600", "", "Yes");
    Assign("1F", "B1", "Null", "B300X600");
    m_fx.Table("Frame Release Assignments").Row({{"Story", "1F"}, {"Line", "B2"}, {"LineType", "Beam"}, {"M3", "I"}});
    ASSERT_TRUE(ReadFrames());
    ASSERT_EQ(first->GetColumnArray().GetSize(), 1);
    const RbColumn* c = first->GetColumnArray()[0];
    EXPECT_EQ(c->GetOwner(), first);
    EXPECT_EQ(c->GetType(), 1);
    EXPECT_NEAR(c->GetAngle(), 3.14159265358979 / 2, 1e-6);
    EXPECT_EQ(c->GetSizeWord(), 0u << 16);
    ASSERT_EQ(second->GetColumnArray().GetSize(), 1);
    EXPECT_EQ(second->GetColumnArray()[0]->GetType(), 0x81);
    EXPECT_EQ(second->GetColumnArray()[0]->GetSizeWord(), 2u << 16);
    ASSERT_EQ(first->GetBeamSpanArray().GetSize(), 2);
    const RbBeamSpan* b1 = first->GetBeamSpanArray()[0];
    const RbBeamSpan* b2 = first->GetBeamSpanArray()[1];
    EXPECT_EQ(b1->GetID(), 1);
    EXPECT_EQ(b2->GetID(), 2);
    EXPECT_EQ(b1->GetSizeWord(), 3u << 16);  // the later of two records of one name
    EXPECT_EQ(b1->GetDesignSect(), "N/A");
    EXPECT_EQ(b1->GetType(), m_beams[0]->GetType());
    EXPECT_EQ(b2->GetType(), 2);
    EXPECT_EQ(b2->GetStartNode(), 1);
    EXPECT_EQ(b2->GetEndNode(), 3);
    // One progress step per frame row of a known kind; the "Null" row sends none.
    StepRecorder& sink = m_sink;
    auto begin = std::find(sink.calls.begin(), sink.calls.end(), "begin 5");
    ASSERT_NE(begin, sink.calls.end());
    EXPECT_EQ(std::count(begin, sink.calls.end(), "step"), 4 + 1);
}

TEST_F(FrameMembersImport, RowsNamingNothingArePassedOverAndLaterRowsStillRead)
{
    RbStory* story = OneBeamOnFirstStory();
    Assign("9F", "B1", "Beam", "B300X600");      // no such story
    Assign("9f", "B2", "Beam", "B300X600");      // the same story, as the model compares names
    Assign("1F", "B1", "Beam", "B999");           // no such section
    Assign("1F", "B7", "Beam", "B300X600");       // no such template
    Assign("1F", "C7", "Column", "B300X600");     // no such template
    Assign("1F", "B1", "Beam", "B300X600");
    ASSERT_TRUE(ReadFrames());
    ASSERT_EQ(story->GetBeamSpanArray().GetSize(), 1);
    EXPECT_EQ(story->GetBeamSpanArray()[0]->GetName(), "B1");
    // One error box for the step, not one per row.
    ASSERT_EQ(GetRecentMessageBoxes().size(), 1u);
    EXPECT_EQ(GetRecentMessageBoxes()[0].text, "An internal error happens!! :-(");
    // One warning per missing name, with the rows it cost, in the order the names were met.
    const std::vector<std::string> expected = {
        "警告：表[Frame Assignments Summary]中有2行的楼层“9F”在模型中不存在，已跳过这些行。",
        "警告：表[Frame Assignments Summary]中有1行的截面“B999”在模型中不存在，已跳过这些行。",
        "警告：表[Frame Assignments Summary]中有1行的楼层“1F”的梁“B7”在模型中不存在，已跳过这些行。",
        "警告：表[Frame Assignments Summary]中有1行的楼层“1F”的柱“C7”在模型中不存在，已跳过这些行。",
    };
    std::vector<std::string> skipped;
    for (const std::string& text : m_sink.texts)
        if (text.find("已跳过这些行") != std::string::npos) skipped.push_back(text);
    EXPECT_EQ(skipped, expected);
    for (const std::string& text : expected) {
        ASSERT_NE(m_sink.ClassOf(text), nullptr) << text;
        EXPECT_EQ(*m_sink.ClassOf(text), ReportClass::Doubtful) << text;
    }
}

TEST_F(FrameMembersImport, RowsOfTheBaseLevelAreANoteWithoutTheErrorBox)
{
    RbStory* story = OneBeamOnFirstStory();
    Assign("BASE", "B1", "Beam", "B300X600");
    Assign("Base", "B2", "Beam", "B300X600");  // the base level, as the model compares names
    Assign("BASE", "C1", "Column", "B300X600");
    Assign("1F", "B1", "Beam", "B300X600");
    ASSERT_TRUE(ReadFrames());
    EXPECT_EQ(story->GetBeamSpanArray().GetSize(), 1);
    // The model holds the base as its level, not as a story: nothing went wrong.
    EXPECT_TRUE(GetRecentMessageBoxes().empty());
    const std::string note = "表[Frame Assignments Summary]中有3行属于基底“BASE”，基底不是楼层，这些行不是楼层的构件，未导入。";
    ASSERT_NE(m_sink.ClassOf(note), nullptr);
    EXPECT_EQ(*m_sink.ClassOf(note), ReportClass::Note);
    for (const ReportLog::Report& report : m_sink.log.reports)
        EXPECT_EQ(report.text.find("在模型中不存在"), std::string::npos) << report.text;
}

TEST_F(FrameMembersImport, ReleasesAreFoundByStoryLineAndTypeWithoutCase)
{
    // Names with apostrophes too: the release rows are matched as the database compares texts.
    Point("1", 0, 0);
    Point("2", 6000, 0);
    Beam("B'1", "1", "2");
    Beam("B2", "1", "2");
    Beam("B3", "1", "2");
    Section("B300X600");
    RbStory* story = AddStory("1'F");
    Assign("1'F", "B'1", "Beam", "B300X600", "", "Yes");
    Assign("1'F", "B2", "Beam", "B300X600", "", "Yes");
    Assign("1'F", "B3", "Beam", "B300X600", "", "Yes");
    m_fx.Table("Frame Release Assignments")
        .Row({{"Story", "1'f"}, {"Line", "b'1"}, {"LineType", "BEAM"}, {"M3", "J"}})
        .Row({{"Story", "1'F"}, {"Line", "B2"}, {"LineType", "Beam"}, {"M3", ""}})
        .Row({{"Story", "1'F"}, {"Line", "B2"}, {"LineType", "Beam"}, {"M3", "I"}})
        .Row({{"Story", "2F"}, {"Line", "B3"}, {"LineType", "Beam"}, {"M3", "I"}});
    ASSERT_TRUE(ReadFrames());
    ASSERT_EQ(story->GetBeamSpanArray().GetSize(), 3);
    EXPECT_EQ(story->GetBeamSpanArray()[0]->GetType(), 2);
    // The first release row of a line decides: B2's has no moment release.
    EXPECT_NE(story->GetBeamSpanArray()[1]->GetType(), 2);
    EXPECT_NE(story->GetBeamSpanArray()[2]->GetType(), 2);
}

TEST_F(FrameMembersImport, ReleasesWithoutTheirTableLeaveTheBeamAFrameBeam)
{
    Point("1", 0, 0);
    Point("2", 6000, 0);
    Beam("B1", "1", "2");
    Section("B300X600");
    RbStory* story = AddStory("1F");
    Assign("1F", "B1", "Beam", "B300X600", "", "Yes");
    ASSERT_TRUE(ReadFrames());
    ASSERT_EQ(story->GetBeamSpanArray().GetSize(), 1);
    EXPECT_NE(story->GetBeamSpanArray()[0]->GetType(), 2);
}

TEST_F(FrameMembersImport, ABraceRowWithoutBraceTemplatesEndsTheImport)
{
    Point("1", 0, 0);
    Section("S1");
    AddStory("1F");
    Assign("1F", "D1", "Brace", "S1");
    EXPECT_FALSE(ReadFrames());
    EXPECT_FALSE(m_db.IsOpen());
    ASSERT_EQ(GetRecentMessageBoxes().size(), 1u);
    EXPECT_EQ(GetRecentMessageBoxes()[0].text, "不存在Brace Connectivity Data表，无法继续！可能是您未做钢框架设计！");
}

TEST_F(FrameMembersImport, BraceRowsWithTemplatesMakeNothing)
{
    Point("1", 0, 0);
    Point("2", 1, 1);
    m_fx.Table("Brace Connectivity Data").Row({{"Brace", "D1"}, {"IEndPt", "1"}, {"JEndPt", "2"}});
    Section("S1");
    RbStory* story = AddStory("1F");
    Assign("1F", "D1", "Brace", "S1");
    ASSERT_TRUE(ReadFrames());
    ASSERT_EQ(m_braces.GetSize(), 1);
    EXPECT_EQ(m_braces[0]->GetName(), "D1");
    EXPECT_EQ(m_braces[0]->GetUpperNode(), 2);
    EXPECT_EQ(story->GetColumnArray().GetSize(), 0);
}

TEST_F(FrameMembersImport, SectionAssignmentsTakeTheEndsOfTheirOwnKind)
{
    Point("1", 0, 0);
    Point("2", 6000, 0);
    Point("3", 0, 0, 0);
    Beam("X1", "1", "2");
    Column("X1", "3", "1");
    m_fx.Table("Frame Section Assignments")
        .Row({{"Story", "1F"}, {"Line", "X1"}, {"LineType", "Beam"}, {"AnalysisSect", "B1"}, {"DesignSect", "B1"}})
        .Row({{"Story", "1F"}, {"Line", "X1"}, {"LineType", "Column"}, {"AnalysisSect", "C1"}})
        .Row({{"Story", "1F"}, {"Line", "Z9"}, {"LineType", "Beam"}});
    ASSERT_TRUE(ReadFrames());
    const auto& records = m_structure.m_arFrameSectionAssigns;
    ASSERT_EQ(records.GetSize(), 3);
    EXPECT_EQ(records[0].m_nStartNode, 1);
    EXPECT_EQ(records[0].m_nEndNode, 2);
    EXPECT_EQ(records[0].m_strDesignSect, "B1");
    // The column's own ends, not those of the beam of the same label.
    EXPECT_EQ(records[1].m_nStartNode, 3);
    EXPECT_EQ(records[1].m_nEndNode, 1);
    EXPECT_EQ(records[2].m_nStartNode, 0);
    EXPECT_EQ(records[2].m_nEndNode, 0);
}

TEST_F(FrameMembersImport, WallTemplatesTakeTheirCornersAndDrops)
{
    Point("1", 0, 0, 0.1);
    Point("2", 4.2, 0, 0.2);
    Point("3", 4.2, 0, 0.3);
    Point("4", 0, 0, 0.4);
    m_fx.Table("Wall Connectivity Data")
        .Row({{"Wall", "W1"}, {"Point1", "1"}, {"Point2", "2"}, {"Point3", "3"}, {"Point4", "4"}, {"Pt1Story", "1F"}});
    ASSERT_TRUE(ReadFrames(1000));
    ASSERT_EQ(m_walls.GetSize(), 1);
    EXPECT_EQ(m_walls[0]->GetID(), 1);
    EXPECT_EQ(m_walls[0]->GetStartNode(), 1);
    EXPECT_EQ(m_walls[0]->GetEndNode(), 2);
    EXPECT_EQ(m_walls[0]->GetWallPoint(1).x, 4200.0);
    double e1, e2, e3, e4;
    m_walls[0]->GetRelElevation(&e1, &e2, &e3, &e4);
    EXPECT_DOUBLE_EQ(e1, -400.0);   // point 4, then 3, 1 and 2
    EXPECT_DOUBLE_EQ(e2, -300.0);
    EXPECT_DOUBLE_EQ(e3, -100.0);
    EXPECT_DOUBLE_EQ(e4, -200.0);
    ASSERT_EQ(m_wallRecords.GetSize(), 1);
    EXPECT_EQ(m_wallRecords[0].strPoint4, "4");
    EXPECT_EQ(m_wallRecords[0].strPt1Story, "1F");
}

}  // namespace
