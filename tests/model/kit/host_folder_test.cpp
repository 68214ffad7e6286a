/*
 * Checks that CUtils reports the resolved program folder with a trailing slash, through a buffer
 * and as a string.
 */
#include "model/kit/CUtils.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <string>

TEST(HostFolder, IsTheFolderOfTheRunningProgram)
{
    char real[PATH_MAX];
    ASSERT_NE(realpath(RC_BINARY_DIR, real), nullptr);
    const std::string expected = std::string(real) + "/";
    char buffer[MAX_PATH + 1] = "unchanged";
    // A path over MAX_PATH must be refused with the buffer left untouched, never cut short.
    if (expected.size() > MAX_PATH) {
        EXPECT_EQ(CUtils::GetSetupPath(buffer), 0);
        EXPECT_STREQ(buffer, "unchanged");
    } else {
        EXPECT_EQ(CUtils::GetSetupPath(buffer), 1);
        EXPECT_EQ(std::string(buffer), expected);
    }
    EXPECT_EQ(std::string(CUtils::GetSetupPath().c_str()), expected);
}
