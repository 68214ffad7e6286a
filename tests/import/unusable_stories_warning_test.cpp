// An import that gives no usable story ends as before (these never stop it), but says what is
// wrong, in a warning that the host's summary lists: no story besides the base, two stories of
// one name, stories without a member, or points that all stand at one place.
#include "model/structure/RbDataObj.h"
#include "tests/import/ImportTestFixture.h"
#include "tests/support/RecordingNotification.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

class UnusableStories;

struct StoryCase
{
    const char* name;
    std::function<void(UnusableStories&)> stories;   // the story and point rows of the export
    std::vector<std::string> warnings;          // the opening of each warning expected, in order
};

void PrintTo(const StoryCase& c, std::ostream* os) { *os << c.name; }

class UnusableStories : public ImportTest, public ::testing::WithParamInterface<StoryCase>
{
public:
    using ImportTest::AddStory;
    using ImportTest::fx;
};

TEST_P(UnusableStories, TheImportGoesOnAndSaysWhatIsWrong)
{
    ExportWithoutStories();
    GetParam().stories(*this);
    std::string folder = fx.Write();
    RbDataObj data;
    RecordingNotification sink;
    data.setNotification(&sink);
    EXPECT_EQ(data.ReadData(folder.c_str(), "MODEL", 1), 1);

    std::vector<std::string> said;
    for (const std::string& text : sink.Texts())
        for (const std::string& opening : GetParam().warnings)
            if (text.rfind(opening, 0) == 0) said.push_back(opening);
    EXPECT_EQ(said, GetParam().warnings);
}

const char kNoStory[] = "警告：表[Story Data]中除BASE外没有楼层";
const char kNoMember[] = "警告：所有楼层都没有构件";
const char kOnePlace[] = "警告：表[Point Coordinates]中所有的点都在同一位置";
const char kNoPoint[] = "警告：表[Point Coordinates]中没有可用的点";

INSTANTIATE_TEST_SUITE_P(
    Stories, UnusableStories,
    ::testing::Values(
        StoryCase{"OnlyTheBase", [](UnusableStories& u) { u.AddStory("BASE", 0.0, 0.0); },
                  {kNoStory}},
        StoryCase{"TwoStoriesOfOneName",
                  [](UnusableStories& u) {
                      u.AddStory("2F", 3000.0, 6000.0);
                      u.AddStory("2f", 3000.0, 3000.0);   // the lower one, named in the warning; names compare without case
                      u.AddStory("BASE", 0.0, 0.0);
                  },
                  {"警告：表[Story Data]中有2个楼层名为“2f”", kNoMember}},
        StoryCase{"EveryPointAtOnePlace",
                  [](UnusableStories& u) {
                      u.AddStory("1F", 3000.0, 3000.0);
                      u.AddStory("BASE", 0.0, 0.0);
                      u.fx.Table("Point Coordinates").Row({{"Point", "2"}, {"X", 0.0}, {"Y", 0.0}});
                      u.fx.Table("Point Coordinates").Row({{"Point", "3"}, {"X", 0.0}, {"Y", 0.0}});
                  },
                  {kNoMember, kOnePlace}}),
    [](const ::testing::TestParamInfo<StoryCase>& tested) { return std::string(tested.param.name); });

class NoUsablePoint : public ImportTest
{
};

// Every point beyond the model's range: none is left to place a member.
TEST_F(NoUsablePoint, IsSaid)
{
    fx.Table("Control Parameters").Row({{"ProgramName", "ETABS"}, {"Version", "9.7.4"}, {"CurrUnits", "N-MM"}, {"MergeTol", 1.0}});
    fx.Table("Story Data").Row({{"Story", "1F"}, {"Height", 3000.0}, {"Elevation", 3000.0}, {"SimilarTo", "None"}});
    fx.Table("Story Data").Row({{"Story", "BASE"}, {"Height", 0.0}, {"Elevation", 0.0}});
    fx.Table("Material Properties");
    fx.Table("Frame Section Properties");
    fx.Table("Point Coordinates").Row({{"Point", "1"}, {"X", 1e300}, {"Y", 0.0}});
    answer = IDNO;   // no support reactions either: go on without them
    std::string folder = fx.Write();
    RbDataObj data;
    RecordingNotification sink;
    data.setNotification(&sink);
    EXPECT_EQ(data.ReadData(folder.c_str(), "MODEL", 1), 1);
    const std::vector<std::string> texts = sink.Texts();
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(),
                            [](const std::string& t) { return t.rfind(kNoPoint, 0) == 0; }));
}

}  // namespace
