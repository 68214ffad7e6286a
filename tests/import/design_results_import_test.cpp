// The design results through the import road: column stations with their running maxima and
// messages, beam stations in database units reaching the pieces of a divided span, seismic grades
// with the corner and transfer marks, the overwrite layout chosen by the version's numbers, rows
// that name what the model lacks, numbers stored in double precision, and non-prismatic beams.
#include "model/members/RbBeamSpan.h"
#include "import/CEtabsImporter.h"
#include "model/members/RbColumn.h"
#include "model/members/RbSpandrel.h"
#include "model/structure/RbDataObj.h"
#include "model/structure/RbStory.h"
#include "tests/import/ImportTestFixture.h"
#include "tests/support/RecordingNotification.h"

#include <algorithm>
#include <string>

// Reaches the station maxima that only the design-results import reads.
class RbColumnInspector
{
public:
    // Needs friend access or a public getter on the column; the tests read it for the largest
    // CornerRebarAs of the column's stations.
    static float Asc(const RbColumn& c) { return c.GetAsc(); }
    // One entry per station row, each the largest value met so far rather than the station's own.
    // The array is returned by reference, so it must not be used after the column is gone.
    static const CArray<float, float>& AscRecords(const RbColumn& c) { return c.m_arAscRecs; }
    static CString SecID(const RbColumn& c) { return c.GetSecID(); }
};

namespace {

// The expected warnings spell these table names out again, so a change here has to be repeated in
// those texts.
const char kColumnTable[] = "Concrete Design 1 - Column Summary Data - Chinese2002";
const char kBeamTable[] = "Concrete Design 2 - Beam Summary Data - Chinese2002";
const char kOverwrites[] = "Overwrites - Concrete Frame Design - Chinese 2002";

// A test fills the export tables, calls Import once, and then looks at the model and the messages.
// Rows added after Import would not be in the file that was read.
class DesignResultsImport : public ImportTest
{
protected:
    // Story 1F over the base: columns C1 to C4 on a line 3 m apart, beam B1 from C1 to C4 over the
    // two inner columns (cut into B1, B1(2), B1(3)), and B2 from C1 to C5 3 m off the line.
    // mm: database units in millimetres (1 for N-MM, 1000 for KN-M).
    // storyAbove, when given, is a story over 1F without members.
    void WriteFrame(const char* units = "N-MM", double mm = 1.0, const char* version = "9.7.4",
                    const char* storyAbove = nullptr)
    {
        // Turns millimetres into the database's length unit: with mm = 1000, L(3600) is 3.6; with
        // mm = 1 it stays 3600.
        auto L = [mm](double millimetres) { return millimetres / mm; };
        ExportWithoutStories(units, version, L(1.0));
        // Stories are written from the top down, while the model numbers them from the bottom up:
        // 1F is m_arStories[0] with or without this story.
        if (storyAbove)
            AddStory(storyAbove, L(3600), L(7200));
        AddStory("1F", L(3600), L(3600));
        AddStory("BASE", 0.0, 0.0);
        fx.Table("Material Properties")
            .Row({{"Material", "C30"}, {"DesignType", "Concrete"}, {"ConcFc", 30.0 * mm * mm},
                  {"RebarFy", 335.0 * mm * mm}, {"RebarFys", 235.0 * mm * mm}});
        fx.Table("Frame Section Properties")
            .Row({{"SectionName", "C600"}, {"Material", "C30"}, {"Shape", "Rectangular"}, {"Depth", L(600)},
                  {"WidthTop", L(600)}, {"ConcCol", "Yes"}, {"ConcBeam", "No"}})
            .Row({{"SectionName", "B300X700"}, {"Material", "C30"}, {"Shape", "Rectangular"}, {"Depth", L(700)},
                  {"WidthTop", L(300)}, {"ConcCol", "No"}, {"ConcBeam", "Yes"}});
        // These references are used again after more tables have been asked for, so fx.Table must
        // not move the tables it has already given out.
        ExportTable& points = fx.Table("Point Coordinates");
        ExportTable& columns = fx.Table("Column Connectivity Data");
        ExportTable& summary = fx.Table("Frame Assignments Summary");
        // Points 2, 3 and 4 lie at X = 3000, 6000 and 9000 mm. C1 and both beams also need point
        // 1, which the loop leaves out.
        for (int i = 2; i <= 4; ++i)
            points.Row({{"Point", std::to_string(i)}, {"X", L(3000.0 * (i - 1))}, {"Y", 0.0}});
        // Off the line of the other points, so that B2 meets no column between its ends and stays
        // in one piece.
        points.Row({{"Point", "5"}, {"X", 0.0}, {"Y", L(3000)}});
        // Both ends of a column name the same plan point: the column is vertical, and its story
        // gives it its height.
        for (int i = 1; i <= 5; ++i) {
            std::string label = std::to_string(i), name = "C" + label;
            columns.Row({{"Column", name}, {"IEndPt", label}, {"JEndPt", label}});
            // Columns carry their section in AnalysisSect and have "N/A" as the design section,
            // while the beams below give a DesignSect alone. The frame step therefore meets both
            // ways of naming a section.
            summary.Row({{"Story", "1F"}, {"Line", name}, {"LineType", "Column"}, {"DesignSect", "N/A"},
                         {"AnalysisSect", "C600"}});
        }
        // B1 names just its end points. The cuts come from the columns standing at 3000 and 6000
        // mm along it, which makes three pieces of 3000 mm.
        fx.Table("Beam Connectivity Data")
            .Row({{"Beam", "B1"}, {"IEndPt", "1"}, {"JEndPt", "4"}})
            .Row({{"Beam", "B2"}, {"IEndPt", "1"}, {"JEndPt", "5"}});
        summary.Row({{"Story", "1F"}, {"Line", "B1"}, {"LineType", "Beam"}, {"DesignSect", "B300X700"}});
        summary.Row({{"Story", "1F"}, {"Line", "B2"}, {"LineType", "Beam"}, {"DesignSect", "B300X700"}});
    }
    // The other steel areas follow from the corner value, so one number checks several results:
    // corner 30 gives MidRebarAs 15 and As 300.
    void ColumnRow(const char* story, const char* column, double stnLoc, double corner, const char* warn = "No Message",
                   const char* err = "No Message")
    {
        fx.Table(kColumnTable)
            .Row({{"Story", story}, {"ColLine", column}, {"StnLoc", stnLoc}, {"CornerRebarAs", corner},
                  {"MidRebarAs", corner / 2}, {"As", corner * 10}, {"WarnMsg", warn}, {"ErrMsg", err},
                  {"SecID", column}, {"Status", "No Message"}});
    }
    // The bottom steel is half the top steel, so a mix-up of the two shows. asTop is in database
    // units: square metres for KN-M.
    void BeamRow(const char* story, const char* bay, double stnLoc, double asTop, const char* status = "No Message",
                 const char* err = "No Message")
    {
        fx.Table(kBeamTable)
            .Row({{"Story", story}, {"BayID", bay}, {"StnLoc", stnLoc}, {"AsTop", asTop}, {"AsBot", asTop / 2},
                  {"TLngRebar", 0.0}, {"TTrnRebar", 0.0}, {"VRebar", 0.0}, {"Status", status}, {"ErrMsg", err},
                  {"Lambda", 0.0}});
    }
    // 1F is the first story, and the only one unless WriteFrame put one above it.
    void Import(int stories = 1)
    {
        // The tables must be complete before this writes them, and the sink must be set before
        // ReadData, or the messages of the import would not be recorded.
        std::string folder = fx.Write();
        data.setNotification(&sink);
        // A failed ASSERT leaves this function but not the test that called it; the test's own
        // lines still run afterwards.
        ASSERT_EQ(data.ReadData(folder.c_str(), "MODEL", 1), 1);
        // The BASE row is not counted as a story: 1F and BASE together give one.
        ASSERT_EQ(data.m_arStories.GetSize(), stories);
    }
    // Looks on the lowest story alone. The tests dereference the result directly where the column
    // is known to be in the model.
    RbColumn* Column(const char* name) { return data.m_arStories[0]->GetColumnArray().FindByName(name); }
    // Gives null for a beam that is not in the story's list, which the non-prismatic test uses to
    // show that a beam was taken out of it.
    RbBeamSpan* Span(const char* name)
    {
        RbStory& story = *data.m_arStories[0];
        for (int i = 0; i < story.GetBeamSpanArray().GetSize(); ++i)
            if (story.GetBeamSpanArray()[i]->GetName() == name) return story.GetBeamSpanArray()[i];
        return nullptr;
    }
    // Finds a piece of a divided beam by its id. The cast holds as long as the id is looked up
    // among the beam spans, as the second argument asks.
    RbBeamSpan* Piece(int id) { return static_cast<RbBeamSpan*>(data.m_arStories[0]->GetComponentPtr(id, COMPONENT_BEAMSPAN)); }
    // Counts whole messages that are equal byte for byte, including a closing newline where there
    // is one. A message that merely contains the text does not count.
    int TimesShown(const std::string& text) const
    {
        // Kept in a local so that begin and end below belong to the same vector.
        std::vector<std::string> texts = sink.Texts();
        return static_cast<int>(std::count(texts.begin(), texts.end(), text));
    }

    RbDataObj data;
    RecordingNotification sink;
};

// C1 has its largest steel at the middle station, so that neither the first nor the last row alone
// gives the right maximum.
TEST_F(DesignResultsImport, ColumnStationsKeepRunningMaximaMessagesAndTotals)
{
    WriteFrame();
    ColumnRow("1F", "C1", 0.0, 10.0, "No Message", "E1");
    ColumnRow("1F", "C1", 1800.0, 30.0, "k*L/r > 30");
    // Lower than the station before it: its record must stay at 30, where a plain copy of the row
    // would give 20.
    ColumnRow("1F", "C1", 3600.0, 20.0);
    ColumnRow("1F", "C2", 0.0, 40.0);
    // No row of another column follows, so a slenderness notice given just on a change of column
    // would be missing for C4.
    ColumnRow("1F", "C4", 0.0, 50.0, "k*L/r > 30");   // the last column of the table
    // 999 is far above C2's 40; if this row were counted for C2, its maximum would show it.
    fx.Table(kColumnTable).Row({{"Story", nullptr}, {"ColLine", "C2"}, {"CornerRebarAs", 999.0}});
    Import();

    // The rows 10, 30, 20 become the records 10, 30, 30, and the column's total is the last of
    // them.
    RbColumn& c1 = *Column("C1");
    const CArray<float, float>& asc = RbColumnInspector::AscRecords(c1);
    ASSERT_EQ(asc.GetSize(), 3);
    EXPECT_EQ(asc[0], 10.0f);
    EXPECT_EQ(asc[1], 30.0f);
    EXPECT_EQ(asc[2], 30.0f);
    EXPECT_EQ(c1.GetRein(2), 30.0);
    // Each station adds its message and an "@", "No Message" included, so the n-th part belongs to
    // the n-th station. The errors below are built the same way.
    EXPECT_EQ(c1.GetWarnMsg(), "No Message@k*L/r > 30@No Message@");
    EXPECT_EQ(c1.GetErrMsg(), "E1@No Message@No Message@");
    EXPECT_EQ(RbColumnInspector::SecID(c1), "C1");
    // As is ten times the corner value, so the largest station gives 30 * 10 = 300.
    EXPECT_EQ(c1.GetAsForCircle(), 300.0);
    EXPECT_EQ(RbColumnInspector::Asc(*Column("C2")), 40.0f) << "the row with a null story is passed over";
    EXPECT_EQ(TimesShown("1F C1是细长柱，k*L/r > 30 (参见GB50010 7.3.10条文说明)\n"), 1);
    EXPECT_EQ(TimesShown("1F C4是细长柱，k*L/r > 30 (参见GB50010 7.3.10条文说明)\n"), 1);
    // C2 has rows but no slenderness warning, so the notice depends on WarnMsg and not on the mere
    // presence of results.
    EXPECT_EQ(TimesShown("1F C2是细长柱，k*L/r > 30 (参见GB50010 7.3.10条文说明)\n"), 0);
    // C3 and C5 have no rows: their totals are 0, and the counts disagree.
    EXPECT_EQ(Column("C3")->GetRein(0), 0.0);
    EXPECT_EQ(Column("C3")->GetRein(2), 0.0);
    // Three columns have usable rows: C1, C2 and C4. The row without a story does not add to the
    // count.
    EXPECT_EQ(TimesShown("混凝土柱的数量=5, 与混凝土柱配筋结果记录数量=3不相符.\n"), 1);
    // Results that disagree with the members are doubtful; a slender column is only told.
    const ReportClass* mismatch = sink.ClassOf("混凝土柱的数量=5, 与混凝土柱配筋结果记录数量=3不相符.\n");
    const ReportClass* slender = sink.ClassOf("1F C1是细长柱，k*L/r > 30 (参见GB50010 7.3.10条文说明)\n");
    ASSERT_TRUE(mismatch && slender);
    EXPECT_EQ(*mismatch, ReportClass::Doubtful);
    EXPECT_EQ(*slender, ReportClass::Note);
}

// The largest ratio is in the middle row, so keeping the first or the last station would fail.
TEST_F(DesignResultsImport, ColumnRatiosAreRaisedToTheLargestOfTheStations)
{
    WriteFrame();
    // The ratio also serves as the station, which keeps the three rows apart. The factors differ
    // per column so that swapped fields show.
    for (double ratio : {0.6, 0.8, 0.7})
        fx.Table(kColumnTable)
            .Row({{"Story", "1F"}, {"ColLine", "C1"}, {"StnLoc", ratio}, {"N/fc*A", ratio}, {"LambdaMajor", ratio * 5},
                  {"LambdaMinor", ratio * 4}, {"VMajRebar", ratio / 2}, {"VMinRebar", ratio / 4}});
    Import();
    RbColumn& c1 = *Column("C1");
    // From the row 0.8: 0.8 * 5 = 4.0, 0.8 * 4 = 3.2, 0.8 / 2 = 0.4 and 0.8 / 4 = 0.2. The
    // tolerance is there because 0.8 has no exact binary value.
    EXPECT_NEAR(c1.GetAxialFactor(), 0.8, 1e-6);
    EXPECT_NEAR(c1.GetV(2), 4.0, 1e-6);
    EXPECT_NEAR(c1.GetV(3), 3.2, 1e-6);
    EXPECT_NEAR(c1.GetRein(3), 0.4, 1e-6);
    EXPECT_NEAR(c1.GetRein(4), 0.2, 1e-6);
}

// The model works in millimetres: lengths are multiplied by 1000, steel areas by 1000000, and
// steel per length by 1000.
TEST_F(DesignResultsImport, MetreBeamStationsReachTheTestPointsAndEveryPiece)
{
    WriteFrame("KN-M", 1000.0);
    BeamRow("1F", "B1", 0.0, 0.0012);
    BeamRow("1F", "B1", 2.5, 0.0008);
    BeamRow("1F", "B1", 4.5, 0.0010);
    // The largest steel of the beam stands at the station with the error, so it would win the
    // third piece's maximum if it were used.
    BeamRow("1F", "B1", 7.5, 0.0020, "See ErrMsg", "O/S #3");
    BeamRow("1F", "B1", 9.0, 0.0014);
    // The columns left out of this row have no value; the station must still count. Lambda is a
    // plain ratio and takes no unit factor.
    fx.Table(kBeamTable).Row({{"Story", "1F"}, {"BayID", "B2"}, {"StnLoc", 0.0}, {"VRebar", 0.0005},
                              {"Status", "No Message"}, {"Lambda", 2.5}});
    Import();

    RbBeamSpan& b1 = *Span("B1");
    tagTestPointData* points = nullptr;
    // The undivided beam keeps all five stations, the failed one among them, although its pieces
    // share them out as well.
    ASSERT_EQ(b1.GetTpdArray().GetSize(), 5);
    points = b1.GetTpdArray().GetData();
    EXPECT_EQ(points[1].station, 2500.0);
    // 0.0012 square metres is 1200 square millimetres, and the bottom steel is half of that.
    EXPECT_NEAR(points[0].topSteel, 1200.0, 1e-3);
    EXPECT_NEAR(points[0].bottomSteel, 600.0, 1e-3);
    EXPECT_EQ(points[3].topSteel, -1.0) << "a station with a design error has no usable result";
    EXPECT_EQ(points[3].shear, -1.0);
    // Unlike a column's text, this holds the error alone, without a "No Message" for the other
    // four stations.
    EXPECT_EQ(b1.GetErrMsg(), "O/S #3");
    // The warning gives the station as the database has it, 7.5 in metres, and not the converted
    // 7500.
    EXPECT_EQ(TimesShown("警告：[Concrete Design 2 - Beam Summary Data - Chinese2002]: Story=1F, BayID=B1, "
                         "StnLoc=7.5, ErrMsg=O/S #3. 请检查ETABS模型数据!"),
              1);
    // Each piece takes the stations on it: 0 and 2.5 m, 4.5 m, then 7.5 (no result) and 9 m.
    RbBeamSpan* second = Piece(1 | 8000000);
    RbBeamSpan* third = Piece(2 | 8000000);
    ASSERT_NE(second, nullptr);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(second->GetName(), "B1(2)");
    // The second piece runs from 3 to 6 m and has one station, at 4.5 m: 0.0010 square metres is
    // 1000 square millimetres.
    EXPECT_NEAR(second->GetRein(0), 1000.0, 1e-3);
    // 1400 comes from the end at 9 m; the 2000 of the failed station at 7.5 m is left out.
    EXPECT_NEAR(third->GetRein(0), 1400.0, 1e-3);

    RbBeamSpan& b2 = *Span("B2");
    ASSERT_EQ(b2.GetTpdArray().GetSize(), 1);
    // 0.0005 square metres per metre is 0.5 square millimetres per millimetre.
    EXPECT_NEAR(b2.GetTpdArray()[0].shear, 0.5, 1e-6);
    // The single Lambda of the beam row fills both values.
    EXPECT_EQ(b2.GetV(2), 2.5);
    EXPECT_EQ(b2.GetV(3), 2.5);
}

TEST_F(DesignResultsImport, NumbersStoredInDoublePrecisionAreReadOnEveryRow)
{
    // Some exports give the design numbers as Double; each row keeps its own values.
    fx.Table(kColumnTable).Column("CornerRebarAs", "DOUBLE");
    // The types are set before any row goes in. StnLoc is changed too, since a lost station would
    // put the steel at the wrong place.
    fx.Table(kBeamTable).Column("AsTop", "DOUBLE").Column("StnLoc", "DOUBLE");
    WriteFrame();
    // The values fall from row to row, here 25 then 15 and below 700 then 300, so a refused read
    // that left the former row's number in place would show.
    ColumnRow("1F", "C1", 0.0, 25.0);
    ColumnRow("1F", "C2", 0.0, 15.0);
    BeamRow("1F", "B2", 0.0, 700.0);
    BeamRow("1F", "B2", 1500.0, 300.0);
    Import();
    EXPECT_EQ(Column("C1")->GetRein(2), 25.0);
    EXPECT_EQ(Column("C2")->GetRein(2), 15.0);
    RbBeamSpan& b2 = *Span("B2");
    ASSERT_EQ(b2.GetTpdArray().GetSize(), 2);
    EXPECT_EQ(b2.GetTpdArray()[1].station, 1500.0);
    EXPECT_EQ(b2.GetTpdArray()[0].topSteel, 700.0);
    EXPECT_EQ(b2.GetTpdArray()[1].topSteel, 300.0);
}

// C1 and C2 differ in every field that is tested, so each result can be traced to its own row.
TEST_F(DesignResultsImport, OverwritesGiveGradesCornerColumnsAndTransferMembers)
{
    WriteFrame();
    fx.Table(kOverwrites)
        .Row({{"Story", "1F"}, {"Line", "C1"}, {"LineType", "Column"}, {"SDGrade", "Grade II"},
              {"ColLoc", "Corner Column"}, {"TransObj", "Yes"}})
        .Row({{"Story", "1F"}, {"Line", "C2"}, {"LineType", "Column"}, {"SDGrade", "grade ii"},
              {"ColLoc", "Edge Column"}, {"TransObj", "No"}})
        .Row({{"Story", "1F"}, {"Line", "B1"}, {"LineType", "Beam"}, {"SDGrade", "Grade I"}, {"TransObj", "Yes"}})
        .Row({{"Story", "1F"}, {"Line", "B2"}, {"LineType", "Beam"}, {"SDGrade", "Grade IV"}, {"TransObj", "No"}})
        .Row({{"Story", "1F"}, {"Line", "D1"}, {"LineType", "Brace"}, {"SDGrade", "Grade I"}});
    Import();
    EXPECT_EQ(Column("C1")->GetV(1), 2.0);
    EXPECT_EQ(Column("C1")->GetCornerFlag(), 1);
    // The low four bits hold the kind of column: 2 for a transfer column, 1 for an ordinary one.
    EXPECT_EQ(Column("C1")->GetType() & 0x0F, 2);
    EXPECT_EQ(Column("C2")->GetV(1), 0.0) << "grade texts are compared exactly";
    EXPECT_EQ(Column("C2")->GetCornerFlag(), 0);
    EXPECT_EQ(Column("C2")->GetType() & 0x0F, 1);
    EXPECT_EQ(Span("B1")->GetV(1), 1.0);
    // For beams the kind takes the low five bits, and 4 marks a transfer beam.
    EXPECT_EQ(Span("B1")->GetType() & 0x1F, 4);
    EXPECT_EQ(Span("B2")->GetV(1), 4.0);
    EXPECT_NE(Span("B2")->GetType() & 0x1F, 4);
}

// The kind and the steel mark share one number, so setting the kind must leave the bit 0x80 alone.
TEST_F(DesignResultsImport, TheOverwritesSetTheKindOfASteelColumnAndKeepItsSteelMark)
{
    WriteFrame();
    fx.Table("Material Properties").Row({{"Material", "Q345"}, {"DesignType", "Steel"}, {"SteelFy", 345.0}});
    fx.Table("Frame Section Properties")
        .Row({{"SectionName", "HW300"}, {"Material", "Q345"}, {"Shape", "I/Wide Flange"}, {"Depth", 300.0},
              {"WidthTop", 300.0}, {"ConcCol", "No"}, {"ConcBeam", "No"}});
    // Away from the lines of B1 and B2, so the added column cuts neither beam.
    fx.Table("Point Coordinates").Row({{"Point", "6"}, {"X", 3000.0}, {"Y", 3000.0}});
    fx.Table("Column Connectivity Data").Row({{"Column", "C6"}, {"IEndPt", "6"}, {"JEndPt", "6"}});
    fx.Table("Frame Assignments Summary")
        .Row({{"Story", "1F"}, {"Line", "C6"}, {"LineType", "Column"}, {"DesignSect", "N/A"}, {"AnalysisSect", "HW300"}});
    fx.Table(kOverwrites).Row({{"Story", "1F"}, {"Line", "C6"}, {"LineType", "Column"}, {"TransObj", "Yes"}});
    Import();
    ASSERT_EQ(Column("C6")->GetType() & 0x80, 0x80) << "the steel column as the frame step placed it";
    // 0x80 for steel joined with 2 for a transfer column; writing the kind alone would give 0x02.
    EXPECT_EQ(Column("C6")->GetType(), 0x82);
}

// Known and unknown names are mixed in each table, so a skipped row must not end the reading or
// change the known members.
TEST_F(DesignResultsImport, RowsNamingWhatTheModelLacksAreSkippedWithOneWarningEach)
{
    WriteFrame();
    // Rows sort before the known ones, so that a read ending at them would lose everything.
    ColumnRow("0F", "C1", 0.0, 99.0);
    // A second row for the same missing name: it raises the count in the warning to 2 and does not
    // bring a second warning. A9 below is tested the same way.
    ColumnRow("0F", "C1", 1800.0, 99.0);
    ColumnRow("1F", "A9", 0.0, 99.0);
    ColumnRow("1F", "A9", 1800.0, 99.0);
    ColumnRow("1F", "C1", 0.0, 20.0);
    BeamRow("1F", "A1", 0.0, 99.0);
    BeamRow("1F", "B2", 0.0, 500.0);
    fx.Table(kOverwrites)
        .Row({{"Story", "0F"}, {"Line", "C1"}, {"LineType", "Column"}, {"SDGrade", "Grade I"}})
        .Row({{"Story", "1F"}, {"Line", "A9"}, {"LineType", "Column"}, {"SDGrade", "Grade I"}})
        .Row({{"Story", "1F"}, {"Line", "C1"}, {"LineType", "Column"}, {"SDGrade", "Grade III"}});
    // B1 is given a non-prismatic section just to leave a trace of the step that comes after the
    // tables.
    fx.Table("Frame Section Properties").Row({{"SectionName", "NP1"}, {"Material", "C30"}, {"Shape", "Nonprismatic"}});
    fx.Table("Frame Section Assignments").Row({{"Story", "1F"}, {"Line", "B1"}, {"LineType", "Beam"}, {"AnalysisSect", "NP1"}});
    Import();
    // 20 and not 99: none of the skipped rows reached C1, although two of them carry its name.
    EXPECT_EQ(Column("C1")->GetRein(2), 20.0);
    EXPECT_EQ(Column("C1")->GetV(1), 3.0);
    EXPECT_EQ(Span("B2")->GetTpdArray().GetSize(), 1);
    // One warning per table and missing name, with the rows it cost.
    EXPECT_EQ(TimesShown("警告：表[Concrete Design 1 - Column Summary Data - Chinese2002]中有2行的楼层“0F”在模型中不存在，"
                         "已跳过这些行。"),
              1);
    EXPECT_EQ(TimesShown("警告：表[Concrete Design 1 - Column Summary Data - Chinese2002]中有2行的楼层“1F”的柱“A9”"
                         "在模型中不存在，已跳过这些行。"),
              1);
    EXPECT_EQ(TimesShown("警告：表[Concrete Design 2 - Beam Summary Data - Chinese2002]中有1行的楼层“1F”的梁“A1”"
                         "在模型中不存在，已跳过这些行。"),
              1);
    EXPECT_EQ(TimesShown("警告：表[Overwrites - Concrete Frame Design - Chinese 2002]中有1行的楼层“0F”在模型中不存在，"
                         "已跳过这些行。"),
              1);
    // The steps after the tables still ran: the non-prismatic beam is set apart.
    EXPECT_EQ(data.m_arStories[0]->GetNonsprisematicBeamArray().GetSize(), 1);
}

// Guards a lookup that remembers the last member by name: it must look again when the story
// changes, even if the name stays the same.
TEST_F(DesignResultsImport, AMemberNameMetAgainOnAnotherStoryIsLookedUpOnThatStory)
{
    // The rows of 2F follow those of 1F with the same member names; 2F has no members.
    WriteFrame("N-MM", 1.0, "9.7.4", "2F");
    ColumnRow("1F", "C1", 0.0, 20.0);
    // If the C1 of 1F were used for this row, its maximum would rise from 20 to 99.
    ColumnRow("2F", "C1", 0.0, 99.0);
    BeamRow("1F", "B2", 0.0, 500.0);
    BeamRow("2F", "B2", 0.0, 900.0);
    BeamRow("2F", "B2", 1500.0, 900.0);
    fx.Table(kOverwrites)
        .Row({{"Story", "1F"}, {"Line", "B2"}, {"LineType", "Beam"}, {"SDGrade", "Grade II"}})
        .Row({{"Story", "2F"}, {"Line", "B2"}, {"LineType", "Beam"}, {"SDGrade", "Grade I"}});
    // Two stories, and index 0 is still 1F, so Column and Span below look at the story that has
    // the members.
    Import(2);
    EXPECT_EQ(Column("C1")->GetRein(2), 20.0);
    ASSERT_EQ(Span("B2")->GetTpdArray().GetSize(), 1);
    EXPECT_EQ(Span("B2")->GetTpdArray()[0].topSteel, 500.0);
    EXPECT_EQ(Span("B2")->GetV(1), 2.0);
    // Both B2 rows of 2F are counted, though they lie at different stations.
    EXPECT_EQ(TimesShown("警告：表[Concrete Design 2 - Beam Summary Data - Chinese2002]中有2行的楼层“2F”的梁“B2”"
                         "在模型中不存在，已跳过这些行。"),
              1);
    EXPECT_EQ(TimesShown("警告：表[Concrete Design 1 - Column Summary Data - Chinese2002]中有1行的楼层“2F”的柱“C1”"
                         "在模型中不存在，已跳过这些行。"),
              1);
}

// Four assignments: one that must be flagged, one with an ordinary section, one for an unknown
// beam and one for an unknown story.
TEST_F(DesignResultsImport, NonprismaticBeamsAreFlaggedReportedAndSetApartWithTheirPieces)
{
    WriteFrame();
    fx.Table("Frame Section Properties").Row({{"SectionName", "NP1"}, {"Material", "C30"}, {"Shape", "Nonprismatic"}});
    fx.Table("Frame Section Assignments")
        .Row({{"Story", "1F"}, {"Line", "B1"}, {"LineType", "Beam"}, {"AnalysisSect", "NP1"}})
        .Row({{"Story", "1F"}, {"Line", "B2"}, {"LineType", "Beam"}, {"AnalysisSect", "B300X700"}})
        .Row({{"Story", "1F"}, {"Line", "B9"}, {"LineType", "Beam"}, {"AnalysisSect", "NP1"}})
        .Row({{"Story", "9F"}, {"Line", "B1"}, {"LineType", "Beam"}, {"AnalysisSect", "NP1"}});
    Import();
    RbStory& story = *data.m_arStories[0];
    ASSERT_EQ(story.GetNonsprisematicBeamArray().GetSize(), 1);
    RbBeamSpan& b1 = *story.GetNonsprisematicBeamArray()[0];
    EXPECT_EQ(b1.GetName(), "B1");
    EXPECT_EQ(b1.IsNonprismatic(), 1);
    RbBeamSpan::SpanArray pieces;
    // Explode fills the array with B1, B1(2) and B1(3); setting a divided beam apart must not lose
    // its parts.
    EXPECT_EQ(b1.Explode(pieces), 1) << "the span goes with the pieces it was cut into";
    EXPECT_EQ(pieces.GetSize(), 3);
    // The beam has moved rather than been copied: it is no longer among the ordinary spans.
    EXPECT_EQ(Span("B1"), nullptr);
    ASSERT_NE(Span("B2"), nullptr);
    EXPECT_EQ(Span("B2")->IsNonprismatic(), 0);
    EXPECT_EQ(TimesShown("警告：楼层1F,梁B1 是变截面梁，程序中部分功能暂时不能处理变截面梁！"), 1);
    // A beam that the model lacks gets no notice, even though its section is non-prismatic.
    EXPECT_EQ(TimesShown("警告：楼层1F,梁B9 是变截面梁，程序中部分功能暂时不能处理变截面梁！"), 0);
}

// The overwrites' layout follows the version's numbers: 9.1.6 and later have 22 columns.
struct LayoutCase
{
    const char* version;
    // Names the row class whose column list the table is made with, so the file has just the
    // layout that class expects.
    const char* rowClass;
};

// The fixture already comes from a gtest Test class, so the parameter is added through the
// interface; TestWithParam would bring a second Test base.
class OverwriteLayoutByVersion : public DesignResultsImport, public ::testing::WithParamInterface<LayoutCase>
{
};

// A wrong choice of layout shows in three ways: the grade is missing, a database box appears, or
// the beam table after it is not read.
TEST_P(OverwriteLayoutByVersion, TheLayoutOfTheVersionIsRead)
{
    WriteFrame("N-MM", 1.0, GetParam().version);
    fx.TableAs(GetParam().rowClass)
        .Row({{"Story", "1F"}, {"Line", "C1"}, {"LineType", "Column"}, {"SDGrade", "Grade II"}, {"TransObj", "Yes"}});
    BeamRow("1F", "B2", 0.0, 500.0);
    Import();
    EXPECT_EQ(Column("C1")->GetV(1), 2.0);
    EXPECT_EQ(Column("C1")->GetType() & 0x0F, 2);
    // The text after << is evaluated only when the expectation fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(boxes.empty()) << boxes.front().text.c_str();
    EXPECT_EQ(Span("B2")->GetTpdArray().GetSize(), 1) << "the beam table after the overwrites is read";
}

INSTANTIATE_TEST_SUITE_P(Versions, OverwriteLayoutByVersion,
                         ::testing::Values(LayoutCase{"9.1.5", "CFrameDesignOverwritesOldSet"},
                                           LayoutCase{"9.0.9", "CFrameDesignOverwritesOldSet"},
                                           LayoutCase{"9.1.6", "CFrameDesignOverwritesSet"},
                                           LayoutCase{"9.1.10", "CFrameDesignOverwritesSet"},
                                           LayoutCase{"9.2.0", "CFrameDesignOverwritesSet"},
                                           LayoutCase{"10.0.0", "CFrameDesignOverwritesSet"}),
                         [](const ::testing::TestParamInfo<LayoutCase>& tested) {
                             // gtest does not accept dots in the name of a test, so 9.1.5 becomes
                             // v9_1_5.
                             std::string name = std::string("v") + tested.param.version;
                             std::replace(name.begin(), name.end(), '.', '_');
                             return name;
                         });

}  // namespace

namespace {

TEST_F(DesignResultsImport, AnOverwritesTableOfTheOtherLayoutEndsTheImportWithTheDatabaseBox)
{
    // A 9.7.4 export whose overwrites come in the 20-column layout cannot be read whole: the
    // database error names the table and the column, the import fails, the columns read before
    // keep their results, and the beam table is not read.
    WriteFrame();
    ColumnRow("1F", "C1", 0.0, 20.0);
    fx.TableAs("CFrameDesignOverwritesOldSet").Row({{"Story", "1F"}, {"Line", "C1"}, {"LineType", "Column"}});
    BeamRow("1F", "B2", 0.0, 500.0);
    // Written and read directly, because Import asserts a result of 1 and this import must give 0.
    std::string folder = fx.Write();
    EXPECT_EQ(data.ReadData(folder.c_str(), "MODEL", 1), 0);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].text.Find(CString("[") + kOverwrites + "]"), -1) << boxes[0].text.c_str();
    EXPECT_NE(boxes[0].text.Find("LMajor"), -1) << boxes[0].text.c_str();
    // Results read before the failure are not taken back, so a failed import can leave a partly
    // filled model.
    EXPECT_EQ(Column("C1")->GetRein(2), 20.0);
    EXPECT_EQ(Span("B2")->GetTpdArray().GetSize(), 0);
}

// The spandrels of a model built in place (the import of spandrels is a step of its own).
class SpandrelGrades : public ImportTest
{
protected:
    // The story and the spandrels are handed to the model's arrays as raw pointers and are not
    // deleted here.
    SpandrelGrades()
    {
        RbStory* story = new RbStory(&data);
        story->SetName("1F");
        data.m_arStories.Add(story);
        for (const char* name : {"S1", "S2", "S3"}) {
            RbSpandrel* spandrel = new RbSpandrel;
            spandrel->SetName(CString("WALL-") + name);  // the area label differs from the spandrel label
            // The rows are matched by this label; a search by the name WALL-S1 would find none of
            // them.
            spandrel->m_strSpandrelLabel = name;
            story->GetSpandrelArray().Add(spandrel);
        }
    }
    RbSpandrel& Spandrel(int i) { return *data.m_arStories[0]->GetSpandrelArray()[i]; }
    // Calls the step for the design results by itself, since ReadData would build the model from
    // the export instead of using the one made above.
    int Read()
    {
        std::string folder = fx.Write();
        CEtabsImporter importer(&data);
        return importer.ReadDesignResults(folder.c_str(), "MODEL");
    }
    RbDataObj data;
};

// The three spandrels cover a grade of their own, a grade left to the program, and no usable row
// at all.
TEST_F(SpandrelGrades, OverwritesGiveGradesAndTheShearWallPreferencesTheRest)
{
    // The lower-case "s1" must still find S1: labels are compared without case.
    fx.Table("Spandrel Overwrites - Chinese 2002")
        .Row({{"Story", "1F"}, {"SpandLbl", "s1"}, {"SeisGrade", "Grade I"}})
        .Row({{"Story", "1F"}, {"SpandLbl", "S2"}, {"SeisGrade", "ProgCalc"}})
        .Row({{"Story", "9F"}, {"SpandLbl", "S3"}, {"SeisGrade", "Grade IV"}});
    fx.Table("Preferences - Shear Wall Design - Chinese 2002").Row({{"SeisGrade", "Grade III"}});
    EXPECT_EQ(Read(), 1);
    EXPECT_EQ(Spandrel(0).GetSeisGrade(), "Grade I");
    EXPECT_EQ(Spandrel(0).GetV(1), 1.0);
    // "ProgCalc" is no grade, so S2 takes Grade III from the preferences. S3 gets it too, because
    // its row names a story the model lacks.
    EXPECT_EQ(Spandrel(1).GetSeisGrade(), "Grade III");
    EXPECT_EQ(Spandrel(1).GetV(1), 3.0);
    EXPECT_EQ(Spandrel(2).GetSeisGrade(), "Grade III");
}

TEST_F(SpandrelGrades, WithoutPreferencesTheRestAreNonSeismic)
{
    fx.Table("Spandrel Overwrites - Chinese 2002").Row({{"Story", "1F"}, {"SpandLbl", "S1"}, {"SeisGrade", "Grade II"}});
    EXPECT_EQ(Read(), 1);
    EXPECT_EQ(Spandrel(0).GetV(1), 2.0);
    // With no preference to fall back on, the text is set and the number is 0, so a spandrel is
    // not left without a grade.
    EXPECT_EQ(Spandrel(1).GetSeisGrade(), "Non Seismic");
    EXPECT_EQ(Spandrel(1).GetV(1), 0.0);
}

TEST_F(SpandrelGrades, AnExportWithoutADatabaseGivesZeroAndSaysWhichFileIsMissing)
{
    // A second fixture that is never written, so its folder holds no MODEL.mdb.
    ExportFixture empty;
    CEtabsImporter importer(&data);
    EXPECT_EQ(importer.ReadDesignResults(empty.Folder().c_str(), "MODEL"), 0);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].text.Find("MODEL.mdb"), -1) << boxes[0].text.c_str();
}

// Columns do not archive their seismic intensity, and the import reads it after the columns: the
// import ends by giving every column the structure's, so a short grade II column of intensity 9
// has the higher floor of its stirrup ratio (0.015, not 0.012) without any step of a host.
TEST_F(DesignResultsImport, EveryColumnHasTheIntensityOfTheStructureWhenTheImportEnds)
{
    // The order matters: the intensity is read after the columns, so a column that took it on
    // being read would not have the 9.
    WriteFrame();
    fx.Table("Concrete Column Properties").Column("SectionName", "TEXT").Row({{"SectionName", "C600"}, {"LatReinf", "Ties"}});
    fx.Table(kOverwrites).Row({{"Story", "1F"}, {"Line", "C1"}, {"LineType", "Column"}, {"SDGrade", "Grade II"}});
    // Every column short (shear spans 2.0), at the axial ratio 0.3.
    for (const char* column : {"C1", "C2", "C3", "C4", "C5"})
        fx.Table(kColumnTable)
            .Row({{"Story", "1F"}, {"ColLine", column}, {"StnLoc", 0.0}, {"CornerRebarAs", 10.0},
                  {"WarnMsg", "No Message"}, {"ErrMsg", "No Message"}, {"SecID", "C600"}, {"Status", "No Message"},
                  {"N/fc*A", 0.3}, {"LambdaMajor", 2.0}, {"LambdaMinor", 2.0}});
    // The intensity is given as text and must arrive in the options as the number 9.
    fx.Table("RS Function Chinese 2002").Row({{"SI", "9"}});
    Import();
    // Checked first, so that a failure tells whether the intensity was not read or was not passed
    // on to the columns.
    ASSERT_EQ(data.GetOptions()->m_byIntensity, 9);
    for (int i = 0; i < data.m_arStories[0]->GetColumnArray().GetSize(); ++i)
        EXPECT_EQ(data.m_arStories[0]->GetColumnArray()[i]->GetSeismicIntensity(), 9) << i;
    // The ratio depends on the grade, the shear span and the intensity together, so it shows that
    // the column really uses the value it was given.
    EXPECT_DOUBLE_EQ(Column("C1")->GetRowDens(), 0.015);
}

}  // namespace
