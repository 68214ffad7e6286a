// The files the model opens (archives, text files, INI files) must be regular files: a FIFO, a
// device or a folder in their place is refused at once, named by its kind, and left as it was,
// where it used to block the reader for ever or feed it without end.
#include "platform/CArchive.h"
#include "platform/CStdioFile.h"
#include "platform/Encoding.h"
#include "platform/PrivateProfile.h"
#include "tests/support/NonRegularFiles.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <sys/stat.h>

namespace {

const UINT kReadFlags = CFile::modeRead | CFile::typeText | CFile::shareDenyWrite;

// The CFileException that opening an archive over path raises; its cause is none when none is raised.
CFileException ArchiveOpenError(const std::string& path, UINT mode)
{
    try {
        CArchive ar(path.c_str(), mode);
    } catch (const CFileException& e) {
        return e;
    }
    return CFileException(CFileException::none);
}

TEST(RegularFilesOnly, EveryReaderAndTheArchiveRefuseWhatIsNoRegularFileByItsKind)
{
    TempFolder dir;
    for (const SpecialFile& f : MakeNonRegularFiles(dir.Path(), "MODEL.$et")) {
        const std::string reason = std::string("is ") + f.kind + ", not a regular file";
        for (UINT mode : {CArchive::load, CArchive::store}) {
            CFileException e = ArchiveOpenError(f.path, mode);
            EXPECT_EQ(e.m_cause, CFileException::invalidFile) << f.what << ", mode " << mode;
            EXPECT_STREQ(e.GetReason(), reason.c_str()) << f.what;
            EXPECT_NE(e.GetText().Find(f.path.c_str()), -1) << e.GetText().c_str();
        }
        CStdioFile file;
        CFileException error;
        EXPECT_FALSE(file.Open(f.path.c_str(), kReadFlags, &error)) << f.what;
        EXPECT_STREQ(error.GetReason(), reason.c_str()) << f.what;

        char value[16];
        EXPECT_EQ(GetPrivateProfileStringA("框架梁", "key", "1.0", value, sizeof(value), f.path.c_str()), 3u) << f.what;
        EXPECT_STREQ(value, "1.0");
    }
    struct stat st;
    ASSERT_EQ(stat((dir.Path() + "fifo/MODEL.$et").c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode)) << "a refused save leaves the FIFO in place";
}

TEST(RegularFilesOnly, FileErrorsCarryTheSystemsCauseAndAGbkName)
{
    TempFolder dir;
    struct Case { const char* what; std::string path; UINT mode; int cause; const char* reason; };
    const Case cases[] = {
        {"a missing archive", dir.Path() + "数据.rcm", CArchive::load, CFileException::fileNotFound,
         "no such file or folder"},
        {"a save into a missing folder", dir.Path() + "无/x.rcm", CArchive::store, CFileException::fileNotFound,
         "no such file or folder"},
        {"a path through a file", dir.Write("plain", "x") + "/x.rcm", CArchive::store, CFileException::badPath,
         "a folder of the path is not a folder"},
    };
    for (const Case& c : cases) {
        // The archive takes a file-system path (UTF-8); its errors are library text (GBK).
        CFileException e = ArchiveOpenError(GbkToUtf8(c.path.c_str()), c.mode);
        EXPECT_EQ(e.m_cause, c.cause) << c.what;
        EXPECT_STREQ(e.GetReason(), c.reason) << c.what;
        EXPECT_STREQ(e.GetText(), ("file error: " + c.path + ": " + c.reason).c_str()) << c.what;
    }
    CStdioFile file;
    CFileException error;
    EXPECT_FALSE(file.Open((dir.Path() + "absent.$et").c_str(), kReadFlags, &error));
    EXPECT_EQ(error.m_lOsError, ENOENT);
    EXPECT_STREQ(error.GetReason(), "no such file or folder");
}

}  // namespace
