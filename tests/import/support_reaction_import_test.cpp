// The support-reaction import: which rows are filed under which combination or load case, with
// which factor and units, how each support point is placed, what an incomplete export gives, and
// what the model import asks the user then.
#include "import/db/CADODataBase.h"
#include "import/db/CADOException.h"
#include "model/structure/CSupportReactionStore.h"
#include "model/structure/RbDataObj.h"
#include "tests/import/ImportTestFixture.h"

#include <gtest/gtest.h>

namespace {

// Writes small synthetic exports, reads their support reactions into a CSupportReactionStore and
// checks the groups, factors, units and coordinates that come out. The fixture's helpers each add
// one row to the export. Read then adds the base story, opens the export as a database and runs
// the store's reader, so a test must add its rows before calling it. Message boxes are recorded
// rather than shown, and the tests compare them with the texts below. The last tests go through
// RbDataObj::ReadData instead, where the answer set beforehand decides whether an import with
// incomplete reactions goes on.
const char kMissingCoordinatesBox[] =
    "底层柱墙最大组合内力图需要的坐标数据没有找到，这会导致底层柱墙最大组合内力图显示\n"
    "不正确，产生这个问题的原因可能是在Etabs中没有导出表[Point Coordinates]或表[Objects and Elements - Joints]。";
// Compared whole with the recorded box, so any change of wording or punctuation in the importer's
// message fails the test.
const char kMaxMinBox[] = "Load Combinations表，Combo字段，出现以MAX或MIN结尾的值，可能造成程序无法正常运行!";

class SupportReactionImport : public ImportTest
{
protected:
    void Case(const char* name, const char* type) { fx.Table("Static Load Cases").Row({{"Case", name}, {"Type", type}}); }
    // One call is one row, so a combination of several cases takes several calls with the same
    // name.
    void Combo(const char* combo, const char* caseName, const char* caseType = "Static")
    {
        fx.Table("Load Combinations").Row({{"Combo", combo}, {"Case", caseName}, {"CaseType", caseType}});
    }
    void Reaction(const char* story, const char* point, const char* load, double fz, double mx = 0.0)
    {
        fx.Table("Support Reactions").Row({{"Story", story}, {"Point", point}, {"Load", load}, {"FZ", fz}, {"MX", mx}});
    }
    void PlanPoint(const char* point, double x, double y, double dzBelow = 0.0)
    {
        fx.Table("Point Coordinates").Row({{"Point", point}, {"X", x}, {"Y", y}, {"DZBelow", dzBelow}});
    }
    // Returns the reader's code: 0 when the store was filled, 1 or 2 for the two incomplete
    // exports tested below. The codes act as multipliers: 1000 and 1000 turn metres and
    // kilonewtons into millimetres and newtons.
    int Read(int lengthCode = 1, int forceCode = 1)
    {
        // The base lies at -100 in the export's own unit, so a length code of 1000 puts it at
        // -100000.
        fx.Table("Story Data").Row({{"Story", "BASE"}, {"Elevation", -100.0}});
        // EXPECT and not ASSERT, because a fatal assertion can only be used in a function
        // returning void.
        EXPECT_TRUE(db.OpenFromScript(fx.Script().c_str()));
        return store.ReadSupportReactions(&db, lengthCode, forceCode);
    }
    // Load names in the order the records were filed, spelled as the store keeps them.
    static std::vector<std::string> Loads(const CSupportReactionGroup* group)
    {
        std::vector<std::string> loads;
        for (int i = 0; i < group->m_arRecords.GetSize(); ++i)
            loads.push_back(group->m_arRecords[i]->LoadName.c_str());
        return loads;
    }
    CADODataBase db;
    CSupportReactionStore store;
};

TEST_F(SupportReactionImport, EnvelopeRowsOfOnePointLandInItsGroupUnderTheCombinationName)
{
    Case("DL", "DEAD");
    Combo("COMB1", "DL");
    // The blanks around the point label must be trimmed, or this row and the next would form two
    // groups.
    Reaction("BASE", " 1 ", "COMB1 MAX", 12.0);
    Reaction("BASE", "1", "COMB1 min", -3.0);
    Reaction("BASE", "1", "DL", 5.0);
    // A summation row belongs to no support. If it were filed, the combination group would hold
    // three records instead of two.
    Reaction("Summation", "1", "COMB1 MAX", 99.0);
    PlanPoint("1", 10.0, 20.0, 50.0);
    ASSERT_EQ(Read(), 0);

    ASSERT_EQ(store.m_arComboGroups.GetSize(), 1);
    const CSupportReactionGroup* group = store.m_arComboGroups[0];
    EXPECT_EQ(Loads(group), (std::vector<std::string>{"COMB1", "COMB1"}));
    EXPECT_EQ(group->m_arRecords[0]->Point, "1");
    EXPECT_DOUBLE_EQ(group->m_arRecords[0]->FZ, 12.0);
    EXPECT_DOUBLE_EQ(group->m_arRecords[1]->FZ, -3.0);
    EXPECT_DOUBLE_EQ(group->m_arRecords[0]->factor, 1.0);
    // Placed from the plan point: its story's elevation less DZBelow.
    EXPECT_DOUBLE_EQ(group->m_point.X, 10.0);
    EXPECT_DOUBLE_EQ(group->m_point.Y, 20.0);
    // The elevation -100 less DZBelow 50 gives -150.
    EXPECT_DOUBLE_EQ(group->m_point.Z, -150.0);
    ASSERT_EQ(store.m_arLoadCaseGroups.GetSize(), 1);
    EXPECT_EQ(Loads(store.m_arLoadCaseGroups[0]), (std::vector<std::string>{"DL"}));
    EXPECT_TRUE(boxes.empty());
}

// Stripping the suffix from the rows of a combination that is itself named "... MAX" would file
// them under no combination, or under another one.
TEST_F(SupportReactionImport, ACombinationNamedWithMaxKeepsItsRowsAndIsWarnedOfPerRow)
{
    Case("DL", "DEAD");
    Combo("ENV MAX", "DL");
    Combo("ENV MAX", "LL");
    // A combination with the stripped name exists as well, so stripping MAX would file the row
    // under ENV without any error. The load name checked below shows that this did not happen.
    Combo("ENV", "DL");
    Reaction("BASE", "1", "ENV MAX", 7.0);
    // A read succeeds only if some reaction belongs to a load case; with combination reactions
    // alone it returns 2 and keeps nothing.
    Reaction("BASE", "1", "DL", 5.0);
    PlanPoint("1", 0.0, 0.0);
    ASSERT_EQ(Read(), 0);
    ASSERT_EQ(store.m_arComboGroups.GetSize(), 1);
    EXPECT_EQ(Loads(store.m_arComboGroups[0]), (std::vector<std::string>{"ENV MAX"}));
    // Two boxes for the two Load Combinations rows named ENV MAX, although they describe one
    // combination.
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{kMaxMinBox, kMaxMinBox}));
    EXPECT_EQ(boxes[0].caption, "警告");
    EXPECT_EQ(boxes[0].flags, MB_OK | MB_ICONWARNING);
}

TEST_F(SupportReactionImport, SeismicCombinationsTakeTheFactorPointEight)
{
    Case("DL", "DEAD");
    Case("EX", "QUAKE");
    Combo("GRAV", "DL");
    Combo("EQRS", "DL");
    // One spectrum row is enough to make the whole combination seismic, beside its dead load row.
    // RS1 is not among the static load cases, so CaseType has to tell.
    Combo("EQRS", "RS1", "Spectrum");
    // Here CaseType is Static, and the factor comes from the type QUAKE of the case EX.
    Combo("STAT", "EX");
    for (const char* load : {"GRAV", "EQRS", "STAT", "DL"})
        Reaction("BASE", "1", load, 1.0);
    PlanPoint("1", 0.0, 0.0);
    ASSERT_EQ(Read(), 0);
    const CSupportReactionGroup* group = store.m_arComboGroups[0];
    ASSERT_EQ(Loads(group), (std::vector<std::string>{"GRAV", "EQRS", "STAT"}));
    EXPECT_DOUBLE_EQ(group->m_arRecords[0]->factor, 1.0);
    EXPECT_DOUBLE_EQ(group->m_arRecords[1]->factor, 0.8);
    EXPECT_DOUBLE_EQ(group->m_arRecords[2]->factor, 0.8);
}

TEST_F(SupportReactionImport, CaseNamesMatchIgnoringCaseAreKeptOnceAndARowMayBeFiledTwice)
{
    Case("DL", "DEAD");
    Case("SDL", "DEAD");
    // The repeat does not follow directly on the first DL, so comparing with the last kept name
    // alone would not catch it.
    Case("DL", "DEAD");
    Case("LL", "LIVE");
    Combo("LL", "LL");   // a combination named like a load case
    Reaction("BASE", "1", "dl", 1.0);
    Reaction("BASE", "1", "LL", 2.0);
    PlanPoint("1", 0.0, 0.0);
    ASSERT_EQ(Read(), 0);
    ASSERT_EQ(store.m_arDeadLoadCases.GetSize(), 2);
    EXPECT_EQ(store.m_arDeadLoadCases[0], "DL");
    EXPECT_EQ(store.m_arDeadLoadCases[1], "SDL");
    // The row keeps its own spelling "dl" though it was matched to DL. LL appears here and in the
    // combination group, since it names both a load case and a combination.
    EXPECT_EQ(Loads(store.m_arLoadCaseGroups[0]), (std::vector<std::string>{"dl", "LL"}));
    EXPECT_EQ(Loads(store.m_arComboGroups[0]), (std::vector<std::string>{"LL"}));
}

TEST_F(SupportReactionImport, APointInParenthesesIsAJointAndOtherLabelsArePlanPoints)
{
    Case("DL", "DEAD");
    Combo("C", "DL");
    Reaction("BASE", "(12)", "C", 1.0);
    // This label also starts with "(" and ends with ")", but it is not one number in parentheses,
    // so it is looked up whole among the plan points.
    Reaction("BASE", "(1)(2)", "C", 1.0);
    Reaction("BASE", "(12)", "DL", 1.0);
    Reaction("BASE", "(1)(2)", "DL", 1.0);
    // Found by the number inside the parentheses, with the blanks trimmed. A joint brings its own
    // Z, so neither a story elevation nor DZBelow enters: -0.5 times 1000 is -500.
    fx.Table("Objects and Elements - Joints").Row({{"JointElem", " 12 "}, {"GlobalX", 3.2}, {"GlobalY", 4.0}, {"GlobalZ", -0.5}});
    PlanPoint("(1)(2)", 7.0, 8.0);
    ASSERT_EQ(Read(1000, 1000), 0);
    ASSERT_EQ(store.m_arComboGroups.GetSize(), 2);
    const CSupportReactionGroup* joint = store.m_arComboGroups[0];
    // Single-precision values of the database, times 1000.
    EXPECT_NEAR(joint->m_point.X, 3200.0, 1e-3);
    EXPECT_NEAR(joint->m_point.Y, 4000.0, 1e-3);
    EXPECT_NEAR(joint->m_point.Z, -500.0, 1e-3);
    const CSupportReactionGroup* plan = store.m_arComboGroups[1];
    EXPECT_DOUBLE_EQ(plan->m_point.X, 7000.0);
    EXPECT_DOUBLE_EQ(plan->m_point.Z, -100000.0);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(SupportReactionImport, ForcesAndMomentsComeOutInNewtonsAndMillimetres)
{
    Case("DL", "DEAD");
    Combo("C", "DL");
    Reaction("BASE", "1", "C", 1.5, 2.0);
    Reaction("BASE", "1", "DL", 1.5, 2.0);
    PlanPoint("1", 0.0, 0.0);
    ASSERT_EQ(Read(1000, 1000), 0);
    const SupprotReactionsInfo& info = *store.m_arComboGroups[0]->m_arRecords[0];
    EXPECT_DOUBLE_EQ(info.FZ, 1500.0);
    // A moment takes both factors: 2.0 times 1000 for the force and 1000 for the length is 2.0e6.
    EXPECT_DOUBLE_EQ(info.MX, 2.0e6);
}

TEST_F(SupportReactionImport, UnplacedPointsAreWarnedOfOncePerGroupKind)
{
    Case("DL", "DEAD");
    Combo("C", "DL");
    Reaction("BASE", "1", "C", 1.0);
    Reaction("BASE", "2", "C", 1.0);
    Reaction("BASE", "1", "DL", 1.0);
    // Story Data has no NOSTORY, so point 3 gets its X and Y from the plan but no elevation.
    Reaction("NOSTORY", "3", "DL", 1.0);
    PlanPoint("3", 5.0, 6.0);
    ASSERT_EQ(Read(), 0);
    // Points 1 and 2 are unplaced among the combinations and point 1 among the load cases: three
    // unplaced groups, but one box per kind. The read still returns 0.
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{kMissingCoordinatesBox, kMissingCoordinatesBox}));
    // A plan point whose story has no elevation is placed in plan only.
    const CSupportReactionGroup* third = store.m_arLoadCaseGroups[1];
    EXPECT_DOUBLE_EQ(third->m_point.X, 5.0);
    EXPECT_DOUBLE_EQ(third->m_point.Z, 0.0);
    EXPECT_DOUBLE_EQ(store.m_arComboGroups[0]->m_point.X, 0.0);
}

struct IncompleteCase
{
    const char* name;
    bool withCombinationReaction;
    bool withCaseReaction;
    int result;
};

// Found by GoogleTest through the parameter's type, so that a failure prints the case's name
// instead of its bytes.
void PrintTo(const IncompleteCase& c, std::ostream* os)
{
    *os << c.name;
}

// WithParamInterface adds the parameter to the existing fixture; TestWithParam would bring in a
// second ::testing::Test base.
class IncompleteReactions : public SupportReactionImport, public ::testing::WithParamInterface<IncompleteCase>
{
};

TEST_P(IncompleteReactions, LeaveTheStoreEmpty)
{
    const IncompleteCase& c = GetParam();
    Case("DL", "DEAD");
    Combo("C", "DL");
    if (c.withCombinationReaction)
        Reaction("BASE", "1", "C", 1.0);
    if (c.withCaseReaction)
        Reaction("BASE", "1", "DL", 1.0);
    // Names the table even when no row was added, so the first case has an empty reaction table.
    fx.Table("Support Reactions");
    EXPECT_EQ(Read(), c.result);
    EXPECT_EQ(store.m_arComboGroups.GetSize(), 0);
    EXPECT_EQ(store.m_arLoadCaseGroups.GetSize(), 0);
    // DL is listed as a dead load, yet it must not stay behind after a read that failed.
    EXPECT_EQ(store.m_arDeadLoadCases.GetSize(), 0);
}

INSTANTIATE_TEST_SUITE_P(Exports, IncompleteReactions,
                         ::testing::Values(IncompleteCase{"NoReactionRows", false, false, 1},
                                           IncompleteCase{"NoCaseReactions", true, false, 2}),
                         [](const ::testing::TestParamInfo<IncompleteCase>& tested) { return std::string(tested.param.name); });

// A reaction table that cannot be read whole is neither taken in part nor taken for a missing one:
// its error, naming it, ends the import with the store empty.
TEST_F(SupportReactionImport, ATableThatCannotBeReadWholeRaisesItsErrorWithTheStoreEmpty)
{
    Case("DL", "DEAD");
    Combo("C", "DL");
    Reaction("BASE", "1", "C", 1.0);
    Reaction("BASE", "1", "DL", 1.0);
    fx.Table("Support Reactions").Drop("MZ");
    try {
        Read();
        ADD_FAILURE() << "no error";
    } catch (const CADOException& e) {
        EXPECT_EQ(e.GetTable(), "[Support Reactions]");
        // CString::Find returns -1 when the text is absent, so the message has to name the missing
        // column.
        EXPECT_NE(e.GetText().Find("MZ"), -1) << e.GetText().c_str();
    }
    EXPECT_EQ(store.m_arComboGroups.GetSize(), 0);
    EXPECT_EQ(store.m_arLoadCaseGroups.GetSize(), 0);
    EXPECT_EQ(store.m_arDeadLoadCases.GetSize(), 0);
}

// The model import asks whether to stop when the reactions are incomplete.
class IncompleteReactionsQuestion : public ImportTest
{
protected:
    // Adds a story but no reactions, and returns 0 when the import was stopped and 1 when it went
    // on. The answer has to be set before the call.
    int Import()
    {
        ExportWithoutStories("N-MM", "9.7.4", 1.0, false);
        AddStory("1F", 3000.0, 3000.0);
        std::string folder = fx.Write();
        return data.ReadData(folder.c_str(), "MODEL", 1);
    }
    RbDataObj data;
};

TEST_F(IncompleteReactionsQuestion, YesStopsTheImport)
{
    answer = IDYES;
    EXPECT_EQ(Import(), 0);
    // Fatal, because the next lines read boxes[0].
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].flags, MB_YESNO | MB_ICONWARNING);
    EXPECT_EQ(boxes[0].caption, "警告");
    EXPECT_NE(std::string(boxes[0].text.c_str()).find("荷载组合"), std::string::npos);
    // The export has a story, so an empty list shows that the stop came before any story was kept.
    EXPECT_EQ(data.m_arStories.GetSize(), 0);
}

TEST_F(IncompleteReactionsQuestion, NoGoesOnWithoutReactions)
{
    answer = IDNO;
    EXPECT_EQ(Import(), 1);
    EXPECT_EQ(data.m_arStories.GetSize(), 1);
    EXPECT_EQ(data.m_supportReactions.m_arComboGroups.GetSize(), 0);
}

TEST_F(IncompleteReactionsQuestion, WithTheBoxesOffTheAnswerIsYes)
{
    setIsShowMessageBox(false);
    // No answer is set here: with the boxes off the question is not shown, and the import stops as
    // it does after yes.
    EXPECT_EQ(Import(), 0);
    EXPECT_TRUE(boxes.empty());
}

}  // namespace
