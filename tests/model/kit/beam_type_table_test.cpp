/*
 * Checks the beam-type lookups between numeric id, label and Chinese name, and the mapping from
 * steel strength to degree.
 */
#include "model/kit/CUtils.h"

#include <gtest/gtest.h>

TEST(BeamTypeTable, KindIsTheLowFiveBits)
{
    // 0x21 & 0x1F is 1 and 0x46 & 0x1F is 6, so bits above the low five don't change the label.
    EXPECT_STREQ(CUtils::BT_IdToLabel(0x21), "KL");
    EXPECT_STREQ(CUtils::BT_IdToLabel(0x46), "XL");
    EXPECT_STREQ(CUtils::BT_IdToName(0x23), "屋面框架梁");
    EXPECT_STREQ(CUtils::BT_IdToLabel(5), "UNKNOWN");
    EXPECT_STREQ(CUtils::BT_IdToName(5), "未知类型");
    EXPECT_STREQ(CUtils::BT_IdToLabel(0x1F), "UNKNOWN");
}

TEST(BeamTypeTable, NameLookupIsExact)
{
    EXPECT_EQ(CUtils::BT_NameToId("框支梁"), 4);
    EXPECT_EQ(CUtils::BT_NameToId("非框架梁"), 2);
    EXPECT_EQ(CUtils::BT_NameToId("框架"), 0);
    EXPECT_EQ(CUtils::BT_NameToId(""), 0);
    EXPECT_EQ(CUtils::BT_NameToId(nullptr), 0);
}

TEST(SteelGrade, StrengthToDegree)
{
    struct Case { short fy; int degree; };
    // 401 gives 0, so strengths must match exactly and aren't rounded to 400.
    const Case cases[] = {{235, 1}, {335, 2}, {400, 3}, {500, 4}, {401, 0}, {0, 0}, {-235, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(CUtils::Fy_2_Degree(c.fy), c.degree) << c.fy;
    EXPECT_EQ(CUtils::GetTheOther(3, 7, 3), 7);
    EXPECT_EQ(CUtils::GetTheOther(3, 7, 7), 3);
}
