// Warnings grouped for the summary: the same text over many names becomes one group with its count
// and first names; texts of other tables, other words or no names stay apart; repeated identical
// texts are counted, with either width of colon.
#include "host/WarningGroups.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(WarningGroups, OneTextOverManyNamesIsOneGroupWithItsFirstNames)
{
    std::vector<std::string> texts;
    for (int story = 1; story <= 12; ++story)
        for (int beam = 1; beam <= 68; ++beam)
            texts.push_back(u8"警告：读取STORY" + std::to_string(story) + u8"，梁“B" + std::to_string(beam) +
                            u8"”的设计信息失败，或许是在etabs中没有对此梁做设计！");
    std::vector<WarningGroup> groups = GroupWarnings(texts, 3);
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0].count, 816u);
    EXPECT_EQ(groups[0].pattern, u8"警告：读取…，梁“…”的设计信息失败，或许是在etabs中没有对此梁做设计！");
    EXPECT_EQ(groups[0].names, (std::vector<std::string>{"STORY1 B1", "STORY1 B2", "STORY1 B3"}));
}

TEST(WarningGroups, OnlyTheNamesThatDifferAreTakenOut)
{
    const std::vector<std::string> texts = {
        u8"警告：表[Column Forces]中有3行的楼层“BASE”在模型中不存在，已跳过这些行。",
        u8"警告：表[Column Forces]中有5行的楼层“BASE”的柱“C1”在模型中不存在，已跳过这些行。",
        u8"警告：表[Column Forces]中有1行的楼层“BASE”的柱“C2”在模型中不存在，已跳过这些行。",
        u8"警告：表[Frame Offset Assignments]中有1行的楼层“BASE”的柱“C2”在模型中不存在，已跳过这些行。",
        u8"警告：Story=1F, BayID=B1, StnLoc=150.5, ErrMsg=Shear stress exceeds the limit. 请检查ETABS模型数据!",
        u8"警告：Story=1F, BayID=B2, StnLoc=0, ErrMsg=Shear stress exceeds the limit. 请检查ETABS模型数据!",
        u8"警告：Story=1F, BayID=B2, StnLoc=0, ErrMsg=Torsion is too large. 请检查ETABS模型数据!",
        u8"[Static Load Cases]: 警告：该表不存在或为空",
        u8"[Grid Lines]: 警告：该表不存在或为空",
        u8"警告：该表不存在或为空",
        u8"警告:该表不存在或为空",  // the same warning with an ASCII colon
    };
    std::vector<WarningGroup> groups = GroupWarnings(texts);
    ASSERT_EQ(groups.size(), 8u);
    EXPECT_EQ(groups[0].pattern, texts[0]);
    EXPECT_TRUE(groups[0].names.empty());
    // The story is the same in both, so it stays in the text; the count and the column differ.
    EXPECT_EQ(groups[1].count, 2u);
    EXPECT_EQ(groups[1].pattern, u8"警告：表[Column Forces]中有…行的楼层“BASE”的柱“…”在模型中不存在，已跳过这些行。");
    EXPECT_EQ(groups[1].names, (std::vector<std::string>{"5 C1", "1 C2"}));
    EXPECT_EQ(groups[2].count, 1u);  // another table
    EXPECT_EQ(groups[3].count, 2u);  // one error text over two stations
    EXPECT_EQ(groups[3].pattern,
              u8"警告：Story=1F, BayID=…, StnLoc=…, ErrMsg=Shear stress exceeds the limit. 请检查ETABS模型数据!");
    EXPECT_EQ(groups[3].names, (std::vector<std::string>{"B1 150.5", "B2 0"}));
    EXPECT_EQ(groups[4].count, 1u);  // another error text
    EXPECT_EQ(groups[5].pattern, u8"[Static Load Cases]: 警告：该表不存在或为空");
    EXPECT_EQ(groups[6].pattern, u8"[Grid Lines]: 警告：该表不存在或为空");
    EXPECT_EQ(groups[7].count, 2u);  // the same text twice
    EXPECT_EQ(groups[7].pattern, u8"警告：该表不存在或为空");
    EXPECT_TRUE(groups[7].names.empty());
}

}  // namespace
