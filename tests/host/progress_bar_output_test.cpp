// The host's notification: the progress bar it draws for a few steps, nested runs, status texts
// printed as UTF-8 between bars, and the warnings it keeps for the summary.
#include "host/TerminalNotification.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

std::string Bar(int filled, const std::string& counts)
{
    return "\r[" + std::string(filled, '#') + std::string(TerminalNotification::kBarWidth - filled, '.') + "] " + counts;
}

TEST(ProgressBarOutput, ARunOfThreeStepsDrawsFourBarsOnOneLine)
{
    std::ostringstream out;
    TerminalNotification notification(out);
    notification.BeginProgress(3);
    notification.StepProgress();
    notification.StepProgress();
    notification.StepProgress();
    notification.StepProgress();  // one too many: the bar stays full
    notification.EndProgress();
    EXPECT_EQ(out.str(), Bar(0, "0/3 0%") + Bar(10, "1/3 33%") + Bar(20, "2/3 66%") + Bar(30, "3/3 100%") +
                             Bar(30, "3/3 100%") + "\n");
}

TEST(ProgressBarOutput, ANestedRunDrawsItsOwnBarAndTheOuterOneGoesOnAfterIt)
{
    std::ostringstream out;
    TerminalNotification notification(out);
    notification.BeginProgress(2);
    notification.BeginProgress(1);
    notification.StepProgress();
    notification.EndProgress();
    notification.StepProgress();
    notification.EndProgress();
    notification.EndProgress();   // no run left: nothing happens
    notification.StepProgress();
    EXPECT_EQ(out.str(), Bar(0, "0/2 0%") + Bar(0, "0/1 0%") + Bar(30, "1/1 100%") + "\n" + Bar(15, "1/2 50%") + "\n");
}

TEST(ProgressBarOutput, AnEmptyRunIsDrawnFullAndNeverDividesByZero)
{
    std::ostringstream out;
    TerminalNotification notification(out);
    notification.BeginProgress(0);
    notification.StepProgress();
    notification.EndProgress();
    notification.BeginProgress(-5);
    notification.EndProgress();
    EXPECT_EQ(out.str(), Bar(30, "0/0 100%") + Bar(30, "0/0 100%") + "\n" + Bar(30, "0/0 100%") + "\n");
}

TEST(ProgressBarOutput, AGbkStatusTextIsPrintedAsUtf8OnALineOfItsOwn)
{
    std::ostringstream out;
    TerminalNotification notification(out);
    notification.BeginProgress(9);
    notification.ShowMessage("正在读取表[Story Data]...\n");
    notification.ShowMessage("ReadDataFromEtabs2");
    EXPECT_EQ(out.str(), Bar(0, "0/9 0%") + "\n" + u8"正在读取表[Story Data]...\n" + "ReadDataFromEtabs2\n");
    EXPECT_TRUE(notification.GetWarnings().empty());
}

TEST(ProgressBarOutput, WarningsAreKeptForTheSummaryWithoutTheirLineFeed)
{
    std::ostringstream out;
    TerminalNotification notification(out);
    notification.ShowMessage("正在读取表[Frame Auto Mesh]...\n");
    notification.ShowMessage("警告：该表不存在或为空\n");
    notification.ShowMessage("警告:该表不存在或为空");
    notification.ShowMessage(nullptr);
    ASSERT_EQ(notification.GetWarnings().size(), 2u);
    EXPECT_EQ(notification.GetWarnings()[0], u8"警告：该表不存在或为空");
    EXPECT_EQ(notification.GetWarnings()[1], u8"警告:该表不存在或为空");
}

}  // namespace
