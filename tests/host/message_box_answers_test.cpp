// The host's message-box handler: what it prints and how it answers, with --answer, without it,
// and when a person answers on the terminal.
#include "host/TerminalMessageBox.h"

#include "platform/MessageBox.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

// One box shown with nobody typing: expected is the button ID that Show must return for these
// flags and the command-line answer.
struct Unattended
{
    BoxAnswer answer;
    UINT flags;
    int expected;
};

TEST(MessageBoxAnswers, WithoutATerminalTheCommandLineOrTheDefaultButtonAnswers)
{
    // With Default, the flags decide: MB_YESNO alone gives its first button, IDYES, and
    // MB_DEFBUTTON2 moves that to IDNO. A given answer overrides the default button and maps onto
    // the buttons present: No is IDCANCEL on an OK/Cancel box, but IDOK where OK is the only
    // button.
    const Unattended cases[] = {
        {BoxAnswer::Default, MB_YESNO | MB_ICONWARNING, IDYES},
        {BoxAnswer::Default, MB_YESNO | MB_DEFBUTTON2, IDNO},
        {BoxAnswer::Yes, MB_YESNO | MB_DEFBUTTON2, IDYES},
        {BoxAnswer::No, MB_YESNO | MB_ICONWARNING, IDNO},
        {BoxAnswer::No, MB_YESNOCANCEL, IDNO},
        {BoxAnswer::Yes, MB_OKCANCEL, IDOK},
        {BoxAnswer::No, MB_OKCANCEL, IDCANCEL},
        {BoxAnswer::No, MB_OK, IDOK},
        {BoxAnswer::Yes, MB_OK | MB_ICONERROR, IDOK},
    };
    for (const Unattended& c : cases) {
        // An answer given on the command line stands on a terminal too: the person gave it ahead.
        for (bool terminal : {false, true}) {
            // Default on a terminal would read the input, so that pairing is left to the typed
            // cases below.
            if (terminal && c.answer == BoxAnswer::Default) continue;
            std::ostringstream out;
            std::istringstream in("y\nn\n");  // never read
            TerminalMessageBox box(out, in, terminal, c.answer);
            EXPECT_EQ(box.Show("text", "", c.flags), c.expected) << std::hex << c.flags << " terminal " << terminal;
            // Position 0 shows that no character was consumed, even with the terminal flag set.
            EXPECT_EQ(in.tellg(), 0);
            EXPECT_EQ(box.GetShownBoxes().back().byDefault, c.answer == BoxAnswer::Default);
        }
    }
}

TEST(MessageBoxAnswers, TheBoxIsPrintedInUtf8WithItsCaptionAndTheAnswer)
{
    std::ostringstream out;
    std::istringstream in;
    TerminalMessageBox box(out, in, false, BoxAnswer::No);
    EXPECT_EQ(box.Show("导入数据完成", "警告", MB_YESNO | MB_ICONWARNING), IDNO);
    std::string printed = out.str();
    // The u8 literals pin the output to UTF-8, whatever encoding the plain literals passed to Show
    // have.
    EXPECT_NE(printed.find(u8"[warning: 警告] 导入数据完成\n"), std::string::npos) << printed;
    EXPECT_NE(printed.find("-> No"), std::string::npos) << printed;
    ASSERT_EQ(box.GetShownTexts().size(), 1u);
    // The kept text is the message alone, without the caption or the answer.
    EXPECT_EQ(box.GetShownTexts()[0], u8"导入数据完成");
}

// input is all that the person types before the stream ends.
struct Typed
{
    const char* input;
    UINT flags;
    int expected;
};

TEST(MessageBoxAnswers, OnATerminalThePersonAnswersAndAnEmptyLineOrTheEndTakesTheDefault)
{
    // Case and surrounding blanks, including a carriage return, don't matter. Unrecognized lines
    // are passed over: "maybe", "what", "n" ends in IDNO, while "maybe" followed by the end of
    // input falls back to the default button.
    const Typed cases[] = {
        {"y\n", MB_YESNO | MB_DEFBUTTON2, IDYES},
        {"No\n", MB_YESNO, IDNO},
        {"  n \r\n", MB_YESNO, IDNO},
        {"\n", MB_YESNO | MB_DEFBUTTON2, IDNO},
        {"", MB_YESNO, IDYES},
        {"maybe\nwhat\nn\n", MB_YESNO, IDNO},
        {"maybe\n", MB_YESNO | MB_DEFBUTTON2, IDNO},
        {"c\n", MB_YESNOCANCEL, IDCANCEL},
        {"", MB_OK, IDOK},
    };
    for (const Typed& c : cases) {
        std::ostringstream out;
        std::istringstream in(c.input);
        TerminalMessageBox box(out, in, true, BoxAnswer::Default);
        EXPECT_EQ(box.Show("question", "", c.flags), c.expected) << c.input;
    }
}

TEST(MessageBoxAnswers, AnOkBoxIsNotAQuestion)
{
    std::ostringstream out;
    std::istringstream in("n\n");
    TerminalMessageBox box(out, in, true, BoxAnswer::Default);
    // A null caption is accepted and leaves just the kind in the brackets.
    EXPECT_EQ(box.Show("note", nullptr, MB_OK), IDOK);
    // The typed "n" stays in the stream, unread.
    EXPECT_EQ(in.tellg(), 0);
    EXPECT_EQ(out.str(), "\n[message] note\n");
}

}  // namespace
