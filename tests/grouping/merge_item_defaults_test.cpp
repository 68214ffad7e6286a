// The records a merge and a form group are made of start empty (floor 0, id 0; the whole range)
// wherever they are built, not only where an array happened to hand out zeroed memory.
#include "grouping/RbFormGroup.h"
#include "grouping/RbMerge.h"
#include "grouping/RbMergeData.h"
#include "tests/support/BuiltOverGarbage.h"

#include <gtest/gtest.h>

TEST(MergeItemDefaults, RecordsStartEmptyWhateverTheMemoryHeld)
{
    const tagMerge item = BuiltOverGarbage<tagMerge>();
    EXPECT_EQ(item.nFloor, 0);
    EXPECT_EQ(item.nID, 0);

    const tagTAG_ID member = BuiltOverGarbage<tagTAG_ID>();
    EXPECT_EQ(member.byFloor, 0);
    EXPECT_EQ(member.nID, 0);

    const tagMergeData range = BuiltOverGarbage<tagMergeData>();
    EXPECT_EQ(range.nFrom, 0);
    EXPECT_EQ(range.nTo, -1);
    EXPECT_EQ(range.dTolerance, -1.0);
}
