// Exports the model import refuses: each refusal ends the import with 0 and one box saying why
// (none while the boxes are off), and a database that cannot be opened is reported whatever the
// switch says.
#include "model/structure/RbDataObj.h"
#include "tests/import/ImportTestFixture.h"

#include <gtest/gtest.h>

namespace {

// Runs a table of bad exports through the whole import: each row of kRefusals is turned into
// export tables by BuildExport, written to a folder by the fixture and read by
// RbDataObj::ReadData, once with message boxes on and once with them off. A row departs from an
// acceptable export just where its rule needs it, so the box it expects tells which check stopped
// the import. The plain tests after the table cover what a row cannot express: units that are
// accepted, a database that was never written, and the stories left in the model when the import
// stops among them.
struct RefusalCase
{
    const char* name;
    const char* programName;
    const char* version;
    const char* units;
    const char* missingTable;   // a required table left out, or null
    double storyHeight;         // of 1F, in millimetres
    bool noStories;
    // The whole text of the box, compared for equality.
    const char* box;
    UINT flags;
};

// MetresBelow920 breaks two rules at once, metres and kilonewtons under 9.2.0, and expects the box
// about length, so length has to be judged before force. KilonewtonsBelow920 keeps millimetres to
// reach the force check.
const RefusalCase kRefusals[] = {
    {"ProgramNameNotEtabs", "Etabs", "9.7.4", "N-MM", nullptr, 3000.0, false, "导入的mdb不是由ETABS生成的，无法导入！", MB_OK},
    {"VersionBelow909", "ETABS", "9.0.8", "N-MM", nullptr, 3000.0, false, "非9.0.9版本及以上版本mdb，无法导入！", MB_OK},
    {"UnitsWithoutDash", "ETABS", "9.2.0", "KNM", nullptr, 3000.0, false, "不可识别的度量单位", MB_OK | MB_ICONWARNING},
    {"UnknownLengthUnit", "ETABS", "9.2.0", "KN-FT", nullptr, 3000.0, false, "导入长度单位不能接受，请重新生成容许长度单位的mdb导入!", MB_OK},
    {"MetresBelow920", "ETABS", "9.1.6", "KN-M", nullptr, 3000.0, false, "在低于9.2.0版本的Mdb中,长度单位只允许使用mm,请重新生成Mdb!", MB_OK},
    {"KilonewtonsBelow920", "ETABS", "9.1.6", "KN-MM", nullptr, 3000.0, false, "在低于9.2.0版本的Mdb中,力的单位只容许使用N，请重新生成mdb!", MB_OK},
    {"UnknownForceUnit", "ETABS", "9.2.0", "LB-MM", nullptr, 3000.0, false, "导入的数据库中力的单位只能是N或KN，请重新生成mdb再次导入！", MB_OK},
    {"MissingRequiredTable", "ETABS", "9.7.4", "N-MM", "Point Coordinates", 3000.0, false, "导入数据库中没有[Point Coordinates]，无法进行后处理！", MB_OK},
    {"EmptyRequiredTable", "ETABS", "9.7.4", "N-MM", nullptr, 3000.0, true, "导入数据库中表[Story Data]为空，无法进行后处理！", MB_OK},
    {"StoryTallerThanItsWord", "ETABS", "9.7.4", "N-MM", nullptr, 70000.0, false, "楼层1F的层高不在0到65535mm之间，无法导入！", MB_OK},
};

// GoogleTest finds this overload by argument lookup and prints the case's name in place of the raw
// bytes of the struct.
void PrintTo(const RefusalCase& c, std::ostream* os)
{
    *os << c.name;
}

class ModelImportRefusals : public ImportTest, public ::testing::WithParamInterface<RefusalCase>
{
protected:
    void BuildExport(const RefusalCase& c)
    {
        fx.Table("Control Parameters").Row({{"ProgramName", c.programName}, {"Version", c.version}, {"CurrUnits", c.units}});
        // Created before the test of noStories, so that case has a Story Data table without rows,
        // not a missing one.
        fx.Table("Story Data");
        if (!c.noStories) {
            // Elevations add up from the base: with storyHeight 70000, 1F tops out at 70000 and 2F
            // at 73000.
            AddStory("2F", 3000.0, 3000.0 + c.storyHeight);
            AddStory("1F", c.storyHeight, c.storyHeight);
            AddStory("BASE", 0.0, 0.0);
        }
        const char* required[] = {"Material Properties", "Point Coordinates", "Frame Section Properties"};
        for (const char* table : required) {
            // The null test must come first, as comparing a std::string with a null pointer is
            // undefined. The tables made here stay without rows.
            if (c.missingTable == nullptr || std::string(table) != c.missingTable)
                fx.Table(table);
        }
        fx.Table("Static Load Cases").Row({{"Case", "DL"}, {"Type", "DEAD"}});
        fx.Table("Load Combinations").Row({{"Combo", "COMB1"}, {"Case", "DL"}});
        fx.Table("Support Reactions").Row({{"Story", "BASE"}, {"Point", "(1)"}, {"Load", "COMB1"}});
        fx.Table("Support Reactions").Row({{"Story", "BASE"}, {"Point", "(1)"}, {"Load", "DL"}});
        fx.Table("Objects and Elements - Joints").Row({{"JointElem", "1"}});
    }
};

TEST_P(ModelImportRefusals, ResultZeroWithItsBox)
{
    const RefusalCase& c = GetParam();
    BuildExport(c);
    std::string folder = fx.Write();
    RbDataObj data;
    EXPECT_EQ(data.ReadData(folder.c_str(), "MODEL", 1), 0);
    // ASSERT, because the next line reads boxes[0].
    ASSERT_EQ(BoxTexts(), (std::vector<std::string>{c.box}));
    EXPECT_EQ(boxes[0].flags, c.flags);
    EXPECT_EQ(data.IsOK(), 0);
    EXPECT_EQ(IsImportDone(), 0);
}

TEST_P(ModelImportRefusals, WithTheBoxesOffTheSameRefusalIsSilent)
{
    const RefusalCase& c = GetParam();
    BuildExport(c);
    std::string folder = fx.Write();
    setIsShowMessageBox(false);
    RbDataObj data;
    EXPECT_EQ(data.ReadData(folder.c_str(), "MODEL", 1), 0);
    EXPECT_TRUE(boxes.empty());
}

// The row's name becomes part of the test's name, so it must be unique and hold no spaces or
// dashes.
INSTANTIATE_TEST_SUITE_P(Exports, ModelImportRefusals, ::testing::ValuesIn(kRefusals),
                         [](const ::testing::TestParamInfo<RefusalCase>& tested) { return std::string(tested.param.name); });

// 9.0.9 is the lowest version accepted; the table's 9.0.8 row is its other side.
TEST_F(ImportTest, UnitsInLowerCaseAreAcceptedFrom909)
{
    MinimalExport("n-mm", "9.0.9");
    std::string folder = fx.Write();
    RbDataObj data;
    EXPECT_EQ(data.ReadData(folder.c_str(), "MODEL", 1), 1);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(ImportTest, AMissingDatabaseIsReportedEvenWithTheBoxesOff)
{
    setIsShowMessageBox(false);
    RbDataObj data;
    // fx.Write is not called, so the folder has no MODEL.mdb to open.
    EXPECT_EQ(data.ReadData(fx.Folder().c_str(), "MODEL", 1), 0);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(std::string(boxes[0].text.c_str()).find("MODEL.mdb"), std::string::npos);
}

TEST_F(ImportTest, ARefusalPartWayThroughTheStoriesKeepsTheStoriesMade)
{
    ExportWithoutStories();
    AddStory("2F", 3000.0, 73000.0);
    AddStory("1F", 70000.0, 70000.0);
    std::string folder = fx.Write();
    RbDataObj data;
    EXPECT_EQ(data.ReadData(folder.c_str(), "MODEL", 1), 0);
    // 2F stands first in the table and is made before 1F's 70000 mm is refused. A failed import
    // can thus leave stories behind, and the result or IsOK must be asked, not the array.
    ASSERT_EQ(data.m_arStories.GetSize(), 1);
    EXPECT_EQ(data.m_arStories[0]->GetName(), "2F");
    EXPECT_EQ(data.IsOK(), 0);
    EXPECT_EQ(IsImportDone(), 0);
}

TEST_F(ImportTest, MoreStoriesThanTheirNumbersHoldAreRefused)
{
    ExportWithoutStories();
    // Top story first, as in the other exports: S256 at 768000 mm down to S1 at 3000 mm, one story
    // more than the 255 allowed.
    for (int i = 256; i >= 1; --i)
        AddStory(("S" + std::to_string(i)).c_str(), 3000.0, 3000.0 * i);
    AddStory("BASE", 0.0, 0.0);
    std::string folder = fx.Write();
    RbDataObj data;
    EXPECT_EQ(data.ReadData(folder.c_str(), "MODEL", 1), 0);
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"楼层数超过255层，无法导入！"}));
    EXPECT_EQ(data.m_arStories.GetSize(), 255);
}

}  // namespace
