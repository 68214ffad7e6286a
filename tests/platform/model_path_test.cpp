/*
 * Checks the way from a model folder and a file name to an open file: the two are joined, the path
 * is put into slashes and UTF-8, the name is looked up in the folder, and the result is opened.
 * Model paths are GBK bytes, in which a character's second byte can equal the backslash, so a
 * separator cannot be told by its byte alone. The file tests each use their own TempFolder, whose
 * Path() ends with a separator.
 */
#include "platform/Path.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <sys/stat.h>

// "\xD5\x5C" is the GBK character 誠: its trail byte is the backslash, and it is no separator.

TEST(ModelPath, JoinAddsABackslashOnlyWhenTheFolderLacksASeparator)
{
    // A folder ending in D5 5C still gets a backslash, because that last byte belongs to a
    // character. A slash counts as a separator too, but the one added is a backslash, even after
    // /srv/x.
    struct Case { const char* folder; const char* joined; };
    const Case cases[] = {
        {"C:\\a", "C:\\a\\m.mdb"},
        {"C:\\a\\", "C:\\a\\m.mdb"},
        {"C:/a/", "C:/a/m.mdb"},
        {"/srv/x", "/srv/x\\m.mdb"},
        {"D:\\\xD5\x5C", "D:\\\xD5\x5C\\m.mdb"},
        {"D:\\\xD5\x5C\\", "D:\\\xD5\x5C\\m.mdb"},
        {"", "\\m.mdb"},
    };
    for (const Case& c : cases) EXPECT_STREQ(JoinModelPath(c.folder, "m.mdb"), c.joined) << c.folder;
}

TEST(ModelPath, FileSystemFormTurnsOnlyRealBackslashesAndConvertsToUtf8)
{
    EXPECT_EQ(ToFileSystemPath("C:\\a\\m.mdb"), "C:/a/m.mdb");
    // In D5 5C 5C the first 5C is part of the character and only the second becomes a slash.
    EXPECT_EQ(ToFileSystemPath("/srv/\xD5\x5C\\m.$et"), std::string(u8"/srv/誠/m.$et"));
    EXPECT_EQ(ToFileSystemPath("/srv/数据/m.mdb"), std::string(u8"/srv/数据/m.mdb"));
}

TEST(ModelPath, ResolveFindsTheNameInAnyCaseButPrefersTheExactOne)
{
    TempFolder dir;
    dir.Write("MODEL.MDB", "db");
    dir.Write("model.$ET", "et");
    // These are two files only on a case-sensitive file system.
    dir.Write("Exact.txt", "upper");
    dir.Write("exact.txt", "lower");
    const CString folder(dir.Path().c_str());

    EXPECT_EQ(ResolveModelFile(JoinModelPath(folder, "model.mdb")), dir.Path() + "MODEL.MDB");
    EXPECT_EQ(ResolveModelFile(JoinModelPath(folder, "Model.$et")), dir.Path() + "model.$ET");
    // The exact name wins although Exact.txt sorts first, 'E' being 0x45 and 'e' 0x65.
    EXPECT_EQ(ResolveModelFile(JoinModelPath(folder, "exact.txt")), dir.Path() + "exact.txt");
    // Two names that differ only in case: the byte-wise smallest, whatever order the folder lists.
    EXPECT_EQ(ResolveModelFile(JoinModelPath(folder, "EXACT.TXT")), dir.Path() + "Exact.txt");
    EXPECT_EQ(ResolveModelFile(JoinModelPath(folder, "other.mdb")), "");
    // A backslash in the model path reaches the same file.
    CString windowsStyle = folder;
    windowsStyle.Replace('/', '\\');
    EXPECT_EQ(ResolveModelFile(windowsStyle + "model.mdb"), dir.Path() + "MODEL.MDB");
}

TEST(ModelPath, ResolveFindsUtf8AndGbkNamedFilesFromAGbkPath)
{
    TempFolder dir;
    dir.Write(u8"模型.mdb", "utf8");
    dir.Write("\xC4\xA3\xD0\xCD.$ET", "gbk");  // 模型 in GBK bytes, as an unpacked Windows archive leaves it
    const CString folder(dir.Path().c_str());

    // The name asked for is GBK both times, but the result carries the bytes found on disk, UTF-8
    // here and GBK below.
    EXPECT_EQ(ResolveModelFile(folder + "模型.mdb"), dir.Path() + u8"模型.mdb");
    EXPECT_EQ(ResolveModelFile(folder + "模型.$et"), dir.Path() + "\xC4\xA3\xD0\xCD.$ET");
}

TEST(ModelPath, OpenReadsTheResolvedFileAndRefusesFolders)
{
    TempFolder dir;
    dir.Write("MODEL.MDB", "db");
    ASSERT_EQ(mkdir((dir.Path() + "sub").c_str(), 0700), 0);
    const CString folder(dir.Path().c_str());

    FILE* file = OpenModelFileForReading(folder + "model.mdb");
    ASSERT_NE(file, nullptr);
    // Zero-filled and larger than the file, so the two bytes read stay terminated for the string
    // comparison.
    char bytes[4] = {};
    EXPECT_EQ(std::fread(bytes, 1, sizeof(bytes), file), 2u);
    EXPECT_STREQ(bytes, "db");
    std::fclose(file);
    // On Linux a plain fopen for reading accepts a folder, so a null result needs more than that
    // call.
    EXPECT_EQ(OpenModelFileForReading(folder + "sub"), nullptr);
    EXPECT_EQ(OpenModelFileForReading(folder + "missing"), nullptr);
}
