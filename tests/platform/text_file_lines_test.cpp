/*
 * Checks that CStdioFile reads lines as Windows text mode does, with CRLF or LF ending a line and
 * Ctrl-Z ending the file. LinesOf writes bytes to a temporary file and opens it, and ReadAll calls
 * ReadString until it returns FALSE. The other tests cover the end of file, opens that fail, and
 * read errors, which throw instead of looking like an end of file.
 */
#include "platform/CStdioFile.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const UINT kReadFlags = CFile::modeRead | CFile::typeText | CFile::shareDenyWrite;

// Every line ReadString gives until it returns FALSE; the text it leaves at the end is checked too.
std::vector<std::string> ReadAll(CStdioFile& file)
{
    std::vector<std::string> lines;
    // Starts non-empty so that even a file without lines shows that the last ReadString clears the
    // string.
    CString line("not cleared");
    while (file.ReadString(line)) lines.push_back(line.c_str());
    EXPECT_TRUE(line.IsEmpty());
    return lines;
}

std::vector<std::string> LinesOf(const std::string& bytes)
{
    TempFolder dir;
    std::string path = dir.Write("m.$et", bytes);
    CStdioFile file;
    EXPECT_TRUE(file.Open(path.c_str(), kReadFlags, nullptr));
    return ReadAll(file);
}

}  // namespace

TEST(TextFileLines, LineEndsAndCtrlZAsWindowsTextModeReadsThem)
{
    using Lines = std::vector<std::string>;
    // The final line end closes "b" and does not begin a third, empty line.
    EXPECT_EQ(LinesOf("a\r\nb\r\n"), (Lines{"a", "b"}));
    EXPECT_EQ(LinesOf("a\nb"), (Lines{"a", "b"}));          // a last line without its line end
    EXPECT_EQ(LinesOf("a\r\n\r\nb\r\n"), (Lines{"a", "", "b"}));  // an empty line is a line
    EXPECT_EQ(LinesOf("a\r\r\n"), (Lines{"a\r"}));          // only the "\r" of the CRLF goes
    EXPECT_EQ(LinesOf("a\rb\n"), (Lines{"a\rb"}));
    // The literal is split because a hex escape takes every hex digit after it and would swallow
    // the "c". Ctrl-Z also completes "b", which has no line end of its own.
    EXPECT_EQ(LinesOf("a\r\nb\x1A" "c\r\nd\r\n"), (Lines{"a", "b"}));  // Ctrl-Z ends the file
    EXPECT_EQ(LinesOf("\x1A" "a\n"), (Lines{}));
    EXPECT_EQ(LinesOf(""), (Lines{}));
    EXPECT_EQ(LinesOf("\xD5\x5C\r\n"), (Lines{"\xD5\x5C"}));
}

TEST(TextFileLines, EndOfFileStaysAndSeekToBeginReadsAgain)
{
    TempFolder dir;
    std::string path = dir.Write("m.$et", "first\r\nsecond\x1Alost\r\n");
    CStdioFile file;
    ASSERT_TRUE(file.Open(path.c_str(), kReadFlags, nullptr));
    EXPECT_EQ(ReadAll(file), (std::vector<std::string>{"first", "second"}));
    CString line("x");
    // A further read must not go on past Ctrl-Z to "lost".
    EXPECT_FALSE(file.ReadString(line));
    EXPECT_TRUE(line.IsEmpty());
    file.SeekToBegin();
    ASSERT_TRUE(file.ReadString(line));
    EXPECT_STREQ(line, "first");
    file.Close();
    // On a closed file ReadString returns FALSE and does not throw, and closing again is accepted.
    EXPECT_FALSE(file.ReadString(line));
    file.Close();
}

TEST(TextFileLines, OpenFailsQuietlyAndFindsTheNameInAnyCase)
{
    TempFolder dir;
    dir.Write("MODEL.$ET", "x\r\n");
    CStdioFile file;
    EXPECT_FALSE(file.Open((dir.Path() + "absent.$et").c_str(), kReadFlags, nullptr));
    CFileException error;
    EXPECT_FALSE(file.Open((dir.Path() + "absent.$et").c_str(), kReadFlags, &error));
    EXPECT_EQ(error.m_cause, CFileException::fileNotFound);
    // This test has just written the file, so the refusal comes from the write mode asked for. The
    // reused error object must take the new cause in place of fileNotFound.
    EXPECT_FALSE(file.Open((dir.Path() + "MODEL.$ET").c_str(), CFile::modeWrite | CFile::modeCreate, &error));
    EXPECT_EQ(error.m_cause, CFileException::accessDenied);

    // The failed opens above leave the object usable.
    ASSERT_TRUE(file.Open((dir.Path() + "model.$et").c_str(), kReadFlags, nullptr));
    CString line;
    EXPECT_TRUE(file.ReadString(line));
    EXPECT_STREQ(line, "x");
}

TEST(TextFileLines, AReadErrorThrowsTheFileException)
{
    // Reading the process's memory image from offset 0 fails: nothing is mapped there.
    CStdioFile file;
    // procfs shows this as a regular file, so the open can succeed and the failure comes with the
    // first read.
    if (!file.Open("/proc/self/mem", kReadFlags, nullptr)) GTEST_SKIP() << "/proc/self/mem cannot be opened here";
    CString line;
    EXPECT_THROW(file.ReadString(line), CFileException);
}
