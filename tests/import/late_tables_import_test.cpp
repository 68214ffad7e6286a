// The late tables of the model import: the shear-wall stirrup ratio, beam design forces of concrete
// beams, column shear forces, the seismic intensity of either table, beam ends below the story level
// and frame offsets (signs kept), with rows that name a story or member the model lacks.
#include "import/DesignValueSteps.h"
#include "import/db/CADORecordset.h"
#include "model/kit/COptions.h"
#include "model/members/RbBeamSpan.h"
#include "model/members/RbColumn.h"
#include "model/structure/CSectionRecord.h"
#include "tests/import/ModelStepFixture.h"

#include <cmath>

namespace {

// An export of its own for one case of a table of cases.
struct CaseExport
{
    // Fill fx with the rows of the case first, since the export is written here and later rows
    // would not be read. The returned context points into this object, which must therefore
    // outlive every step that uses it.
    const CModelImportContext& Open(RbStructure& structure)
    {
        fx.Table("Story Data");   // a database holds at least one table
        fx.Write("MODEL");
        EXPECT_TRUE(db.Open(fx.ConnectionText("MODEL")));
        context.pDatabase = &db;
        context.pStructure = &structure;
        context.pNotification = &sink;
        return context;
    }
    ExportFixture fx;
    CADODataBase db;
    StepRecorder sink;
    CModelImportContext context;
};

class LateTables : public ModelStepFixture
{
protected:
    RbBeamSpan* Beam(RbStory* story, const char* name, const char* section = "B300")
    {
        RbBeamSpan* span = new RbBeamSpan;
        span->SetName(name);
        span->SetDesignSect(section);
        story->GetBeamSpanArray().Add(span);
        return span;
    }
    RbColumn* Column(RbStory* story, const char* name, double angle = 0.0)
    {
        RbColumn* column = new RbColumn;
        column->SetName(name);
        column->SetAngle(angle);
        story->GetColumnArray().Add(column);
        return column;
    }
    // Type 1 makes the section concrete by itself, even if its material is not in m_materials;
    // with type 3 the design type of the named material decides.
    void Section(const char* name, const char* material, BYTE type)
    {
        CSectionRecord* r = new CSectionRecord;
        r->SetSectionName(name);
        r->SetMaterial(material);
        r->SetMaterialType(type);
        m_structure.m_arSections.Add(r);
    }
    void Material(const char* name, const char* designType)
    {
        tagMaterialData m;
        m.strName = name;
        m.strDesignType = designType;
        m_materials.Add(m);
    }
    void BeamForce(const char* story, const char* beam, double v2)
    {
        m_fx.Table("Beam Design Forces").Row({{"Story", story}, {"Beam", beam}, {"V2", v2}});
    }
    void Offset(const char* story, const char* line, const char* type, const char* system, double xi, double yi,
                double zi, double xj = 0.0, double yj = 0.0, double zj = 0.0, double cardinal = 10.0)
    {
        m_fx.Table("Frame Offset Assignments")
            .Row({{"Story", story}, {"Line", line}, {"LineType", type}, {"CardinalPoint", cardinal}, {"JtOffCSys", system},
                  {"JtOffsetXI", xi}, {"JtOffsetYI", yi}, {"JtOffsetZI", zi}, {"JtOffsetXJ", xj},
                  {"JtOffsetYJ", yj}, {"JtOffsetZJ", zj}});
    }
    // Counts messages, not occurrences within one. A name passed with the message's own quotation
    // marks can't match a longer name that merely contains it.
    size_t ShownCount(const std::string& part) const
    {
        return std::count_if(m_sink.texts.begin(), m_sink.texts.end(),
                             [&](const std::string& t) { return t.find(part) != std::string::npos; });
    }

    CArray<tagMaterialData, const tagMaterialData&> m_materials;
};

TEST_F(LateTables, StirrupRatioNeedsExactlyOnePreferenceRow)
{
    for (int rows : {0, 1, 2}) {
        m_structure.m_arStories.DeleteAll();
        CaseExport fresh;
        for (int i = 0; i < rows; ++i)
            fresh.fx.Table("Preferences - Shear Wall Design - Chinese 2002").Row({{"VDRebarRatio", 0.25}});
        RbStory* a = AddStory("1F");
        RbStory* b = AddStory("2F");
        ReadStirrupRatio(fresh.Open(m_structure));
        // Two rows leave the ratio at -1 just as no row does, even though both agree on 0.25; the
        // step does not pick one of them.
        const float expected = rows == 1 ? 0.25f : -1.0f;
        EXPECT_FLOAT_EQ(a->GetRov(), expected) << rows;
        EXPECT_FLOAT_EQ(b->GetRov(), expected) << rows;
        if (rows == 0) {
            EXPECT_TRUE(fresh.sink.Shown("警告:该表不存在或为空"));
        }
        if (rows == 2) {
            EXPECT_TRUE(fresh.sink.Shown("剪力墙配箍率信息缺失\n"));
        }
    }
}

TEST_F(LateTables, BeamDesignForcesRaiseTheShearOfConcreteBeamsByMagnitude)
{
    RbStory* story = AddStory("STORY1");
    Section("B300", "C30", 1);        // a concrete design section, its material named by grade
    Section("B400", "CONC", 3);       // its material a concrete material
    Section("W12", "STEEL", 3);
    Material("CONC", "Conc");
    Material("STEEL", "Steel");
    RbBeamSpan* b1 = Beam(story, "B1");
    RbBeamSpan* b2 = Beam(story, "B2", "B400");
    RbBeamSpan* b3 = Beam(story, "B3");
    RbBeamSpan* steel = Beam(story, "B4", "W12");
    RbBeamSpan* unread = Beam(story, "B5");
    // Larger than the 50 * 1000 = 50000 of its row, so the value already there must survive with
    // its sign.
    b3->SetV(-60000.0);
    // The row says Story1 and the model STORY1: story names are matched without regard to case.
    BeamForce("Story1", "B1", 12.3456789);
    BeamForce("Story1", "B1", -10.0);
    BeamForce("Story1", "B2", -7.0);
    BeamForce("Story1", "B3", 50.0);
    ReadBeamDesignForces(Open(1, 1000), m_materials);
    // 12.3456789 becomes 12.345679 and then 12345.679; without the rounding the result would be
    // 12345.6789, off by 0.0001 and outside the tolerance.
    EXPECT_NEAR(b1->GetV(), 12345.679, 1e-6);   // "%f" keeps six decimals
    EXPECT_DOUBLE_EQ(b2->GetV(), 7000.0);        // the largest magnitude, not its sign
    EXPECT_DOUBLE_EQ(b3->GetV(), -60000.0);
    EXPECT_DOUBLE_EQ(steel->GetV(), 0.0);
    EXPECT_DOUBLE_EQ(unread->GetV(), 0.0);
    EXPECT_TRUE(m_sink.Shown("警告：读取STORY1，梁“B5”的设计信息失败，或许是在etabs中没有对此梁做设计！"));
    EXPECT_EQ(ShownCount("B4"), 0u);
}

// The forces are grouped by story and beam without case, as SQL's GROUP BY does, and each group
// keeps the names of the row that MAX() takes them from: the first row of the largest |V2|, or the
// latest row while every |V2| is null. Beams are then found by those names byte for byte. Rows
// too many to hold at once (here, any) are grouped by SQL itself, to the same result.
class BeamForceGroups : public LateTables, public ::testing::WithParamInterface<long long>
{
protected:
    void TearDown() override
    {
        // The limit outlives the test, so it is put back here, even after a failed check; a limit
        // of 0 would otherwise carry over to later tests in the process.
        ResetMostHeldRowBytes();
        LateTables::TearDown();
    }
};

TEST_P(BeamForceGroups, EachGroupKeepsTheNamesOfTheRowItsLargestShearComesFrom)
{
    SetMostHeldRowBytes(GetParam());
    RbStory* st1 = AddStory("ST1");
    RbStory* st2 = AddStory("ST2");
    Section("B300", "C30", 1);
    RbBeamSpan* b1 = Beam(st1, "B1");
    RbBeamSpan* b2 = Beam(st1, "b2");
    RbBeamSpan* b3 = Beam(st1, "B3");
    RbBeamSpan* b4 = Beam(st1, "B4");
    RbBeamSpan* other = Beam(st2, "B1");
    auto noForce = [&](const char* story, const char* beam) {
        m_fx.Table("Beam Design Forces").Row({{"Story", story}, {"Beam", beam}, {"V2", nullptr}});
    };
    // Group B1 peaks at 9 in its second row; the later -9 only ties and the null does not count.
    // The first of the tied rows gives the name B1, which matches the beam, while the name b1
    // would match none.
    BeamForce("ST1", "b1", 5.0);
    BeamForce("ST1", "B1", 9.0);
    BeamForce("ST1", "b1", -9.0);
    noForce("ST1", "b1");
    // With nulls only, the later row names the group b2, the exact name of the beam. The beam
    // counts as read, so its shear stays 0 and no warning appears.
    noForce("ST1", "B2");
    noForce("ST1", "b2");
    // The null row comes first but gives way to -20, which fixes the name B3; the equal magnitude
    // 20 after it changes nothing. The value stored is 20000, without the sign.
    noForce("ST1", "b3");
    BeamForce("ST1", "B3", -20.0);
    BeamForce("ST1", "b3", 20.0);
    // Named only b4, this group finds no beam, so B4 keeps 0 and is warned about.
    BeamForce("ST1", "b4", 7.0);
    BeamForce("st2", "B1", 3.0);
    ReadBeamDesignForces(Open(1, 1000), m_materials);
    EXPECT_DOUBLE_EQ(b1->GetV(), 9000.0);
    EXPECT_DOUBLE_EQ(b2->GetV(), 0.0);
    EXPECT_DOUBLE_EQ(b3->GetV(), 20000.0);
    EXPECT_DOUBLE_EQ(b4->GetV(), 0.0);
    EXPECT_DOUBLE_EQ(other->GetV(), 3000.0);
    EXPECT_EQ(ShownCount("“b2”"), 0u);
    EXPECT_EQ(ShownCount("“B4”"), 1u);
}

// 256LL << 20 is 256 MiB, enough to hold these rows in memory; 0 sends them to SQL. Both ways must
// meet the same expectations.
INSTANTIATE_TEST_SUITE_P(HeldOrNot, BeamForceGroups, ::testing::Values(256LL << 20, 0LL));

TEST_F(LateTables, ColumnForcesKeepTheSignedShearOfLargestMagnitudeAndSkipUnknownMembers)
{
    RbStory* story = AddStory("1F");
    RbColumn* c1 = Column(story, "C1");
    // The negative value sits in the middle, so neither the last row nor the greatest signed value
    // gives the right answer. The row's c1 finds the column C1: unlike beams, columns are matched
    // without case.
    for (double v2 : {120.0, -180.0, 150.0})
        m_fx.Table("Column Forces").Row({{"Story", "1F"}, {"Column", "c1"}, {"V2", v2}});
    // The two kinds of unknown rows alternate, so the count of 3 for each name must be gathered
    // over the whole table and not over neighbouring rows.
    for (int i = 0; i < 3; ++i) {
        m_fx.Table("Column Forces").Row({{"Story", "9F"}, {"Column", "C1"}, {"V2", 1.0}});
        m_fx.Table("Column Forces").Row({{"Story", "1F"}, {"Column", "C9"}, {"V2", 1.0}});
    }
    ReadColumnForces(Open(1, 1000));
    EXPECT_DOUBLE_EQ(c1->GetV(), -180000.0);
    // Each unknown name once, with the rows it cost.
    EXPECT_TRUE(m_sink.Shown("警告：表[Column Forces]中有3行的楼层“9F”在模型中不存在，已跳过这些行。"));
    EXPECT_TRUE(m_sink.Shown("警告：表[Column Forces]中有3行的楼层“1F”的柱“C9”在模型中不存在，已跳过这些行。"));
    EXPECT_EQ(ShownCount("“9F”"), 1u);
    EXPECT_EQ(ShownCount("“C9”"), 1u);
}

TEST_F(LateTables, SeismicIntensityIsTheLargerOfBothTables)
{
    // A null stands for a table that is not written at all. The text 9度 shows that an intensity
    // followed by another character still reads as 9.
    const struct { const char* rs; const char* autoSeismic; int gradeSwitch; int expected; } cases[] = {
        {"8", "7", 0, 8}, {"7", "8", 0, 8}, {nullptr, "7", 0, 7}, {nullptr, nullptr, 0, 0}, {"9度", "", 0, 9},
        {"8", nullptr, 1, 0xFF},   // a set grade switch leaves the options alone
    };
    for (const auto& c : cases) {
        // A marker that no table here yields, so an option left alone stays 0xFF and differs from
        // the 0 expected when both tables are absent.
        m_structure.GetOptions()->m_byIntensity = 0xFF;
        CaseExport fresh;
        if (c.rs) fresh.fx.Table("RS Function Chinese 2002").Row({{"SI", c.rs}});
        if (c.autoSeismic) fresh.fx.Table("Auto Seismic Chinese 2002").Row({{"SI", c.autoSeismic}});
        ReadSeismicIntensity(fresh.Open(m_structure), c.gradeSwitch);
        EXPECT_EQ(m_structure.GetOptions()->m_byIntensity, c.expected) << (c.rs ? c.rs : "-");
    }
}

TEST_F(LateTables, BeamEndsTakeTheDepthBelowTheStoryOfTheirPointsInEveryStory)
{
    RbStory* s1 = AddStory("1F");
    RbStory* s2 = AddStory("2F");
    RbBeamSpan* a = Beam(s1, "B1");
    RbBeamSpan* b = Beam(s2, "B1");
    RbBeamSpan* other = Beam(s2, "b1");
    // The row names no story, so it holds for B1 in both stories.
    m_fx.Table("Beam Connectivity Data").Row({{"Beam", "B1"}, {"IEndPt", "1"}, {"JEndPt", "2"}});
    m_fx.Table("Point Coordinates").Row({{"Point", "1"}, {"DZBelow", 0.3}});
    m_fx.Table("Point Coordinates").Row({{"Point", "2"}, {"DZBelow", 0.0}});
    const CModelImportContext& context = Open(1000);
    CFrameImportLists points;
    ReadPoints(context, points);
    ReadBeamEndsBelowStory(context);
    EXPECT_DOUBLE_EQ(a->GetIDZBelow(), 300.0);
    EXPECT_DOUBLE_EQ(b->GetIDZBelow(), 300.0);
    EXPECT_DOUBLE_EQ(b->GetJDZBelow(), 0.0);
    EXPECT_DOUBLE_EQ(other->GetIDZBelow(), 0.0);   // names byte for byte
}

TEST_F(LateTables, FrameOffsetsKeepTheirSignsAndUnknownMembersAreSkipped)
{
    RbStory* story = AddStory("1F");
    RbBeamSpan* beam = Beam(story, "B1");
    RbColumn* global = Column(story, "C1");
    RbColumn* local = Column(story, "C2", M_PI / 2);
    RbColumn* other = Column(story, "C3");
    // Starts away from zero, so the 0, 0 expected at the end can only come from the step writing
    // this column's offsets.
    other->SetOffsetData(5.0, 5.0);
    Offset("1F", "B1", "Beam", "Global", -50.0, 0.0, -120.0, 30.0, 0.0, 0.0, 8.0);
    Offset("1F", "C1", "Column", "Global", -50.0, 20.0, 0.0);
    Offset("1F", "C2", "Column", "Local", 0.0, 100.0, 0.0);
    Offset("1F", "C3", "Column", "", 10.0, 10.0, 0.0);
    // B9 is unknown on a known story; in the next row B1 is known, but only on 1F, so there the
    // story 7F is reported.
    Offset("1F", "B9", "Beam", "Global", 1.0, 1.0, 1.0);
    Offset("7F", "B1", "Beam", "Global", 1.0, 1.0, 1.0);
    ReadFrameOffsets(Open());

    double xi, yi, zi, xj, yj, zj;
    beam->GetJtOffsetData(xi, yi, zi, xj, yj, zj);
    EXPECT_DOUBLE_EQ(xi, -50.0);
    EXPECT_DOUBLE_EQ(zi, -120.0);
    EXPECT_DOUBLE_EQ(xj, 30.0);
    EXPECT_EQ(beam->GetCardinalPoint(), 8);
    EXPECT_EQ(beam->GetJtOffCSys(), "Global");
    double x, y;
    global->GetOffsetData(x, y);
    EXPECT_DOUBLE_EQ(x, -50.0);
    EXPECT_DOUBLE_EQ(y, 20.0);
    local->GetOffsetData(x, y);
    EXPECT_NEAR(x, 0.0, 1e-9);
    EXPECT_NEAR(y, 100.0, 1e-9);
    other->GetOffsetData(x, y);
    EXPECT_DOUBLE_EQ(x, 0.0);
    EXPECT_DOUBLE_EQ(y, 0.0);
    EXPECT_EQ(ShownCount("“B9”"), 1u);
    EXPECT_EQ(ShownCount("“7F”"), 1u);
}

TEST_F(LateTables, TestPointsHoldOneRecordPerStation)
{
    RbBeamSpan span;
    tagTestPointData stale;
    // A record from before the call; were it kept, the array would hold four records instead of
    // three.
    span.GetTpdArray().Add(stale);
    CArray<int, int> stations;
    CArray<double, double> lists[5];
    for (int i = 0; i < 3; ++i) {
        stations.Add(i * 1000);
        // The tens digit tells the list and the ones digit the station: list 1 at index 2 holds
        // 12, so a swapped list or index shows up in the value.
        for (int k = 0; k < 5; ++k) lists[k].Add(k * 10.0 + i);
    }
    CArray<double, double>* values[5] = {&lists[0], &lists[1], &lists[2], &lists[3], &lists[4]};
    FillBeamTestPoints(&span, stations, values);
    ASSERT_EQ(span.GetTpdArray().GetSize(), 3);
    const tagTestPointData& p = span.GetTpdArray()[2];
    EXPECT_EQ(p.station, 2000.0);
    EXPECT_EQ(p.topSteel, 2.0);
    EXPECT_EQ(p.bottomSteel, 12.0);
    EXPECT_EQ(p.torsionLong, 22.0);
    EXPECT_EQ(p.torsionTrans, 32.0);
    EXPECT_EQ(p.shear, 42.0);
}

}  // namespace
