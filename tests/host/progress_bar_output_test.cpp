// The host's notification: the progress bar it draws for a few steps, labelled with the status text
// before its run, nested runs each leaving one finished line, status texts printed as UTF-8 above
// the bar, a bar redrawn only when its percentage moves and in one write, the plain lines written
// off a terminal, and the warnings it keeps for the summary with their tables.
#include "host/TerminalNotification.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <sstream>
#include <streambuf>
#include <string>

namespace {

std::string Bar(int filled, const std::string& counts, const std::string& label = "")
{
    return "\r" + (label.empty() ? label : label + " ") + "[" + std::string(filled, '#') +
           std::string(TerminalNotification::kBarWidth - filled, '.') + "] " + counts;
}

const std::string kClear = TerminalNotification::kClearLine;

TEST(ProgressBarOutput, ARunOfThreeStepsDrawsFourBarsOnOneLine)
{
    std::ostringstream out;
    TerminalNotification notification(out);
    notification.BeginProgress(3);
    notification.StepProgress();
    notification.StepProgress();
    notification.StepProgress();
    notification.StepProgress();  // one too many: the bar stays full and is not drawn again
    notification.EndProgress();
    EXPECT_EQ(out.str(), Bar(0, "0/3 0%") + Bar(10, "1/3 33%") + Bar(20, "2/3 66%") + Bar(30, "3/3 100%") + "\n");
}

TEST(ProgressBarOutput, ANestedRunTakesTheLineAndTheOuterOneGoesOnBelowTheInnersFinishedLine)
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
    EXPECT_EQ(out.str(), Bar(0, "0/2 0%") + kClear + Bar(0, "0/1 0%") + Bar(30, "1/1 100%") + "\n" + Bar(0, "0/2 0%") +
                             Bar(15, "1/2 50%") + Bar(30, "2/2 100%") + "\n");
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
    EXPECT_EQ(out.str(), Bar(30, "0/0 100%") + "\n" + Bar(30, "0/0 100%") + "\n");
}

TEST(ProgressBarOutput, AGbkStatusTextIsPrintedAsUtf8OnALineOfItsOwn)
{
    std::ostringstream out;
    TerminalNotification notification(out);
    notification.BeginProgress(9);
    notification.ShowMessage("正在读取表[Story Data]...\n");
    notification.ShowMessage("ReadDataFromEtabs2");
    EXPECT_EQ(out.str(), Bar(0, "0/9 0%") + kClear + u8"正在读取表[Story Data]...\n" + Bar(0, "0/9 0%") + kClear +
                             "ReadDataFromEtabs2\n" + Bar(0, "0/9 0%"));
    EXPECT_TRUE(notification.GetReports().empty());
}

TEST(ProgressBarOutput, ARunCarriesTheStatusTextBeforeItAndEndsAtItsFullCount)
{
    struct Case
    {
        const char* status;  // the text before the run; null: none
        std::string label;
    };
    const Case cases[] = {
        {nullptr, ""},
        {"正在打断梁段...", u8"正在打断梁段..."},
        {"标准化数据...\n", u8"标准化数据..."},
        // Cut at a whole character so that the bar's line fits 80 columns.
        {"正在读取表[Frame Assignments Summary]...\n", u8"正在读取表[Frame Assig…"},
    };
    for (const Case& c : cases) {
        std::ostringstream out;
        TerminalNotification notification(out);
        if (c.status) notification.ShowMessage(c.status);
        const size_t before = out.str().size();
        notification.BeginProgress(4);
        notification.StepProgress();
        notification.EndProgress();  // two steps were never counted
        EXPECT_EQ(out.str().substr(before),
                  Bar(0, "0/4 0%", c.label) + Bar(7, "1/4 25%", c.label) + Bar(30, "4/4 100%", c.label) + "\n")
            << (c.status ? c.status : "(none)");
    }
}

TEST(ProgressBarOutput, AJobStoppedInsideARunLeavesItsBarAsItStood)
{
    std::ostringstream out;
    TerminalNotification notification(out);
    notification.BeginProgress(4);
    notification.StepProgress();
    notification.Finish();
    notification.Finish();
    EXPECT_EQ(out.str(), Bar(0, "0/4 0%") + Bar(7, "1/4 25%") + "\n");
}

TEST(ProgressBarOutput, ReportsAreKeptForTheSummaryWithTheirClassWithoutTheirLineFeed)
{
    std::ostringstream out;
    TerminalNotification notification(out);
    notification.ShowMessage("正在读取表[Frame Auto Mesh]...\n");
    notification.ShowReport(ReportClass::Note, "警告：该表不存在或为空\n");
    notification.ShowReport(ReportClass::Doubtful, "材料 C27 混凝土强度不符合中国规范! 取整后按 C27 采用.\n");
    // A status text is printed and not kept, whatever word it opens with.
    notification.ShowMessage("警告:该表不存在或为空");
    notification.ShowReport(ReportClass::Error, nullptr);
    const std::vector<TerminalNotification::Report>& reports = notification.GetReports();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].kind, ReportClass::Note);
    EXPECT_EQ(reports[0].text, u8"警告：该表不存在或为空");
    EXPECT_EQ(reports[1].kind, ReportClass::Doubtful);
    EXPECT_EQ(reports[1].text, u8"材料 C27 混凝土强度不符合中国规范! 取整后按 C27 采用.");
    EXPECT_NE(out.str().find(u8"\n警告:该表不存在或为空\n"), std::string::npos) << out.str();
}

// A stream buffer that counts the writes it is handed, as a terminal would count system calls.
class CountingBuffer : public std::stringbuf
{
public:
    int writes = 0;

protected:
    std::streamsize xsputn(const char* s, std::streamsize n) override
    {
        ++writes;
        m_inWrite = true;
        std::streamsize written = std::stringbuf::xsputn(s, n);
        m_inWrite = false;
        return written;
    }
    int_type overflow(int_type c) override
    {
        if (!m_inWrite) ++writes;  // a character written alone; growing the buffer inside a write is no write
        return std::stringbuf::overflow(c);
    }

private:
    bool m_inWrite = false;
};

TEST(ProgressBarOutput, ALongRunIsRedrawnOnlyWhenItsPercentageMovesInOneWriteEach)
{
    CountingBuffer buffer;
    std::ostream out(&buffer);
    TerminalNotification notification(out, true);
    notification.BeginProgress(1000);
    for (int i = 0; i < 1000; ++i) notification.StepProgress();
    notification.EndProgress();
    const std::string text = buffer.str();
    EXPECT_EQ(std::count(text.begin(), text.end(), '\r'), 101);  // 0% to 100%
    EXPECT_EQ(buffer.writes, 101 + 1);                          // each bar, and the line's end
    EXPECT_EQ(text.substr(text.size() - 15), "1000/1000 100%\n");

    buffer.writes = 0;
    notification.BeginProgress(2);
    notification.ShowMessage("正在打断梁段...");
    EXPECT_EQ(buffer.writes, 2);  // the bar; then the line's end with the text
}

TEST(ProgressBarOutput, OffATerminalOnlyTheTextsAreWrittenOneLineEach)
{
    std::ostringstream out;
    TerminalNotification notification(out, false);
    notification.ShowMessage("ReadDataFromEtabs2");
    notification.BeginProgress(500);
    for (int i = 0; i < 200; ++i) notification.StepProgress();
    notification.ShowMessage("正在读取表[Frame Assignments Summary]...\n");
    for (int i = 0; i < 300; ++i) notification.StepProgress();
    notification.EndProgress();
    notification.ShowMessage("导入数据完成.\n");
    EXPECT_EQ(out.str(), u8"ReadDataFromEtabs2\n正在读取表[Frame Assignments Summary]...\n导入数据完成.\n");
}

// What the import sends, in order: a status text, a note, or both (the status first); null: none.
struct Sent
{
    const char* status;
    const char* note;
};

void Send(TerminalNotification& notification, std::initializer_list<Sent> sent)
{
    for (const Sent& one : sent) {
        if (one.status) notification.ShowMessage(one.status);
        if (one.note) notification.ShowReport(ReportClass::Note, one.note);
    }
}

TEST(ProgressBarOutput, AWarningOfThisTableIsGivenTheTableAnnouncedJustBeforeIt)
{
    std::ostringstream out;
    TerminalNotification notification(out, false);
    Send(notification, {
        {"正在读取表[Frame Auto Mesh]...\n", "警告：该表不存在或为空"},
        {nullptr, "警告：该表不存在或为空"},  // not announced again: whose it is, is not known
        {"正在读取表[Area Assignments Summary]...\n", "警告：该表打开失败或为空"},
        {"正在读取表[Beam Design Forces]...\n", "警告：导入数据库中没有找到表[Beam Design Forces]，或者导出mdb时没有选择该表"},
        {"正在读取表[Story Data]...\n", nullptr},
        {"标准化数据...", "警告:该表不存在或为空"},
    });
    const std::vector<TerminalNotification::Report>& warnings = notification.GetReports();
    ASSERT_EQ(warnings.size(), 5u);
    const char* tables[] = {"[Frame Auto Mesh]", "", "[Area Assignments Summary]", "", ""};
    for (size_t i = 0; i < warnings.size(); ++i) EXPECT_EQ(warnings[i].table, tables[i]) << warnings[i].text;
    EXPECT_EQ(warnings[2].text, u8"警告：该表打开失败或为空");
}

TEST(ProgressBarOutput, ATableReadTwiceIsNamedOnceWhicheverColonItsWarningHas)
{
    std::ostringstream out;
    TerminalNotification notification(out, false);
    Send(notification, {
        {"正在读取表[Preferences - Shear Wall Design - Chinese 2002]...\n", "警告:该表不存在或为空"},
        {"正在读取表[Spandrel Overwrites - Chinese 2002]...\n", "警告：该表不存在或为空"},
        {"正在读取表[Preferences - Shear Wall Design - Chinese 2002]...\n", "警告：该表不存在或为空"},
        {nullptr, "警告：该表不存在或为空"},  // said of no table: kept, for whose it is cannot be told
    });
    const std::vector<TerminalNotification::Report>& reports = notification.GetReports();
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_EQ(reports[0].table, "[Preferences - Shear Wall Design - Chinese 2002]");
    EXPECT_EQ(reports[1].table, "[Spandrel Overwrites - Chinese 2002]");
    EXPECT_EQ(reports[2].table, "");
    // Every one was printed as it came.
    const std::string printed = out.str();
    EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 7);
}

}  // namespace
