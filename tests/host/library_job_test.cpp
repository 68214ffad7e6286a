// A program that links the library and uses only its entry point gets the model that rcmodel
// saves: on a generated plan whose short core walls make the boundary elements overlap, the job
// with no outline procedure set finds rcmodel's overlap groups and saves rcmodel's archive byte for
// byte; the plain path (ReadData, then each story's elements) finds the same groups.
#include "model/structure/RbDataObj.h"
#include "model/structure/RbModelJob.h"
#include "model/structure/RbModelState.h"
#include "model/structure/RbStory.h"
#include "platform/CArchive.h"
#include "tests/host/HostRun.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

int OverlapGroups(RbDataObj& model)
{
    int groups = 0;
    for (int i = 0; i < model.m_arStories.GetSize(); ++i)
        groups += model.m_arStories[i]->GetOverlappedWallColArray().GetSize();
    return groups;
}

class LibraryJob : public ::testing::Test
{
protected:
    void SetUp() override
    {
        HostRunResult generated = RunProgram(
            "rcmodel-genexport", "--stories 2 --bays 3 3 --core --spans 1.2 1.2 " + m_folder.Path() + "plan M",
            m_folder.Path());
        ASSERT_EQ(generated.status, 0) << generated.err;
        HostRunResult host = RunProgram("rcmodel", m_folder.Path() + "plan M --save " + HostArchive(), m_folder.Path());
        ASSERT_EQ(host.status, 0) << host.err;
        const std::string line = "overlapping boundary-element groups";
        size_t at = host.out.find(line);
        ASSERT_NE(at, std::string::npos) << host.out;
        m_hostGroups = std::stoi(host.out.substr(at + line.size()));
    }
    void TearDown() override { ResetModelState(); }

    std::string Folder() const { return m_folder.Path() + "plan"; }
    std::string HostArchive() const { return m_folder.Path() + "host.rcm"; }

    TempFolder m_folder;
    int m_hostGroups = 0;
};

TEST_F(LibraryJob, WithNoOutlineProcedureTheJobFindsTheHostsGroupsAndSavesItsArchive)
{
    ASSERT_GT(m_hostGroups, 0) << "the short walls make no overlap";
    RbDataObj model;
    ASSERT_EQ(model.m_pfnOutlineProc, nullptr);
    RbModelJob job(model);
    ASSERT_EQ(job.Import(Folder().c_str(), "M"), 1);
    EXPECT_EQ(OverlapGroups(model), m_hostGroups);
    const std::string archive = m_folder.Path() + "library.rcm";
    job.SaveFile(archive.c_str());
    const std::string saved = ReadFileBytes(archive), host = ReadFileBytes(HostArchive());
    ASSERT_FALSE(host.empty());
    EXPECT_TRUE(saved == host) << "the library's archive is not the host's (" << saved.size() << " and "
                               << host.size() << " bytes)";

    // What was saved loads back whole, groups and all.
    RbDataObj loaded;
    RbModelJob(loaded).LoadFile(archive.c_str());
    EXPECT_EQ(OverlapGroups(loaded), m_hostGroups);
}

TEST_F(LibraryJob, ThePlainPathFindsTheGroupsToo)
{
    RbDataObj model;
    ASSERT_EQ(model.ReadData(Folder().c_str(), "M", 1), 1);
    for (int i = 0; i < model.m_arStories.GetSize(); ++i)
        model.GetWallColSpanData(i, 1);
    EXPECT_EQ(OverlapGroups(model), m_hostGroups);
}

TEST_F(LibraryJob, ALoadRefusesBytesAfterTheModel)
{
    std::string bytes = ReadFileBytes(HostArchive());
    ASSERT_FALSE(bytes.empty());
    bytes += "x";
    RbDataObj model;
    CArchive ar(static_cast<const void*>(bytes.data()), bytes.size());
    try {
        RbModelJob(model).Load(ar);
        FAIL() << "a byte after the model was taken";
    } catch (const CArchiveException& e) {
        EXPECT_NE(std::string(e.GetText().c_str()).find("1 bytes follow the end of the model"), std::string::npos)
            << e.GetText().c_str();
    }
    EXPECT_EQ(model.m_arStories.GetSize(), 0);
}

}  // namespace
