/*
 * Checks how message boxes are answered: by the default button while no handler is set, or by a
 * handler the test installs. Each box shown also leaves a record, which the tests read back
 * through GetRecentMessageBoxes. Handler and records outlive a single call, so the fixture calls
 * ResetMessageBoxes before and after each test to keep one test from seeing another's.
 */
#include "platform/CException.h"
#include "platform/MessageBox.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class MessageBoxAnswers : public ::testing::Test
{
protected:
    void SetUp() override { ResetMessageBoxes(); }
    void TearDown() override { ResetMessageBoxes(); }
};

}  // namespace

TEST_F(MessageBoxAnswers, WithoutAHandlerTheDefaultButtonAnswersAndTheTextGoesToStandardError)
{
    struct Case { UINT flags; int answer; };
    const Case cases[] = {
        {MB_OK, IDOK},
        {MB_OK | MB_ICONWARNING, IDOK},
        {MB_OKCANCEL | MB_DEFBUTTON2, IDCANCEL},
        {MB_YESNO | MB_ICONWARNING, IDYES},
        {MB_YESNO | MB_DEFBUTTON2, IDNO},
        {MB_YESNOCANCEL | 0x200u, IDCANCEL},  // the third button
        {MB_OK | MB_DEFBUTTON2, IDOK},        // no second button: the first one
    };
    for (const Case& c : cases) EXPECT_EQ(DefaultMessageBoxAnswer(c.flags), c.answer) << c.flags;

    ::testing::internal::CaptureStderr();
    // A caption is written before the text with a colon and a space; AfxMessageBox takes none, so
    // its line is the text alone.
    EXPECT_EQ(MessageBoxA(nullptr, "底层柱墙\n坐标", "警告", MB_YESNO | MB_ICONWARNING), IDYES);
    EXPECT_EQ(AfxMessageBox("不可识别的度量单位", MB_OK | MB_ICONWARNING), IDOK);
    std::string err = ::testing::internal::GetCapturedStderr();
    // The expected text is a u8 literal, so the output must be UTF-8 whatever encoding the plain
    // literals above have.
    EXPECT_EQ(err, std::string(u8"警告: 底层柱墙\n坐标\n不可识别的度量单位\n"));
}

TEST_F(MessageBoxAnswers, AScriptedHandlerSeesEveryBoxAndAnswersIt)
{
    std::vector<int> script = {IDNO, IDYES};
    // Only the address matters: it stands in as a window handle and is compared, not read through.
    int owner = 0;
    // The lambda refers to locals of this body, so it must not be called after the test returns.
    SetMessageBoxHandler([&](HWND hwnd, const char* text, const char* caption, UINT flags) {
        EXPECT_EQ(hwnd, &owner);
        EXPECT_STREQ(caption, "警告");
        int answer = script.front();
        script.erase(script.begin());
        return answer;
    });
    EXPECT_EQ(MessageBoxA(&owner, "first", "警告", MB_YESNO), IDNO);
    EXPECT_EQ(MessageBoxA(&owner, "second", "警告", MB_YESNO), IDYES);

    const std::vector<MessageBoxRecord>& shown = GetRecentMessageBoxes();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_STREQ(shown[0].text, "first");
    EXPECT_EQ(shown[0].answer, IDNO);
    EXPECT_EQ(shown[1].flags, MB_YESNO);
    EXPECT_EQ(shown[1].answer, IDYES);
}

TEST_F(MessageBoxAnswers, TheMemoryReportUsesTheErrorIconAndTheRecordStaysSmall)
{
    SetMessageBoxHandler([](HWND, const char*, const char*, UINT) { return IDOK; });
    ReportMemoryException();
    ASSERT_EQ(GetRecentMessageBoxes().size(), 1u);
    EXPECT_STREQ(GetRecentMessageBoxes()[0].text, "Out of memory.");
    EXPECT_EQ(GetRecentMessageBoxes()[0].flags & MB_ICONMASK, MB_ICONERROR);
    EXPECT_EQ(GetRecentMessageBoxes()[0].owner, nullptr);

    for (int i = 0; i < 40; ++i) CException(CString("box")).ReportError();
    // The 40 reports follow one earlier box, 41 in all, so the size equals the limit only when
    // older records are dropped; the newest stays at the back.
    EXPECT_EQ(GetRecentMessageBoxes().size(), kMessageBoxRecordLimit);
    EXPECT_STREQ(GetRecentMessageBoxes().back().text, "box");

    ResetMessageBoxes();
    EXPECT_TRUE(GetRecentMessageBoxes().empty());
}
