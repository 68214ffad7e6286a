/*
 * Pins the archive layout of the imported model records: loads, section assignments, point
 * coordinates and design messages. Each layout is spelled out field by field in a ByteImage and
 * compared with what the record saves; the bytes are then loaded into a new record, which is saved
 * again or read field by field. The two load records start with a member base block, which
 * EmptyMemberBase supplies, while the other records start straight with their own fields. The last
 * test cuts the bytes short and expects the target to stay as it was.
 */
#include "model/structure/CDesignOutputMsg.h"
#include "model/structure/CDistributedLoadData.h"
#include "model/structure/CFrameSectionAssignData.h"
#include "model/structure/CPointCoordinatesData.h"
#include "model/structure/CPointLoadsData.h"
#include "tests/support/ArchiveBytes.h"
#include "tests/support/ByteImage.h"

#include <gtest/gtest.h>

namespace {

// The member base block of a load as the import makes it: empty name, everything 0, no
// reinforcement values, five zero V values.
ByteImage EmptyMemberBase()
{
    ByteImage image;
    image.Text("").I32(0).I32(0);
    for (int i = 0; i < 7; ++i)
        image.I32(0);                   // two offsets, three nodes
    image.I32(0).I32(0);                // reinforcement count, no array
    // The 5 counts the F64 values below. Unlike the reinforcement count above, which is 0 and
    // brings no values, this block is present even in a load that nobody has filled.
    image.U16(5).I32(1);
    for (int i = 0; i < 5; ++i)
        image.F64(0.0);
    return image;
}

} // namespace

TEST(ModelRecordsArchive, DistributedLoadImageAndRoundTrip)
{
    CDistributedLoadData load;
    load.m_strCase = "DEAD";
    load.m_strCaseType = "DEAD";
    load.m_strStory = "STORY1";
    load.m_strLine = "B12";
    load.m_nLoadType = 1;
    load.m_strDirection = "GRAV";
    load.m_fRelDistA = 0.0f;
    load.m_fRelDistB = 1.0f;
    load.m_fLoadA = 2.5f;
    load.m_fLoadB = -3.75f;
    load.m_fAxisAngle = 90.0f;

    // The base block comes first and stays at its defaults, since the test sets none of its
    // fields. The floats chosen, such as 2.5 and -3.75, are exact in binary, so comparing them
    // with == is sound.
    ByteImage image = EmptyMemberBase();
    image.Text("DEAD").Text("DEAD").Text("STORY1").Text("B12").I32(1).Text("GRAV");
    image.F32(0.0f).F32(1.0f).F32(2.5f).F32(-3.75f).F32(90.0f);
    const std::vector<BYTE> bytes = SavedBytes(load);
    EXPECT_EQ(bytes, image.Bytes());

    CDistributedLoadData loaded;
    LoadFromBytes(loaded, bytes, 1);
    EXPECT_EQ(SavedBytes(loaded), bytes);
    EXPECT_EQ(loaded.m_fLoadB, -3.75f);
    CDistributedLoadData copy(loaded);
    EXPECT_EQ(SavedBytes(copy), bytes);
}

TEST(ModelRecordsArchive, PointLoadImageAndDefinedDefaults)
{
    // Saving an untouched record shows that its numbers start at 0; an uninitialised one would
    // make these bytes vary from run to run.
    CPointLoadsData fresh;
    ByteImage freshImage = EmptyMemberBase();
    freshImage.Text("").Text("").Text("").Text("").I32(0).Text("").F32(0.0f).F32(0.0f).I32(0);
    EXPECT_EQ(SavedBytes(fresh), freshImage.Bytes());

    CPointLoadsData load;
    load.m_strCase = "LIVE";
    load.m_strStory = "S2";
    load.m_strLine = "B3";
    load.m_strDirection = "GRAV";
    load.m_fRelDist = 0.5f;
    load.m_fLoad = 12.0f;
    // The case type is not set, yet it still takes its place as an empty text between "LIVE" and
    // "S2"; leaving it out would shift every field after it.
    ByteImage image = EmptyMemberBase();
    image.Text("LIVE").Text("").Text("S2").Text("B3").I32(0).Text("GRAV").F32(0.5f).F32(12.0f).I32(0);
    EXPECT_EQ(SavedBytes(load), image.Bytes());

    CPointLoadsData loaded;
    LoadFromBytes(loaded, image.Bytes());
    EXPECT_EQ(SavedBytes(loaded), image.Bytes());
}

TEST(ModelRecordsArchive, FrameSectionAssignmentKeepsItsNodes)
{
    CFrameSectionAssignData assign;
    EXPECT_EQ(assign.m_nStartNode, 0);
    EXPECT_EQ(assign.m_nEndNode, 0);
    assign.m_strStory = "S1";
    assign.m_strLine = "B1";
    assign.m_strLineType = "Beam";
    assign.m_strSectionType = "Rect";
    assign.m_strAutoSelect = "N.A.";
    assign.m_strAnalysisSect = "B300";
    assign.m_strDesignProc = "Concrete";
    assign.m_strDesignSect = "B300";
    // -1 checks that a node number is stored as a signed 32-bit value and comes back unchanged.
    assign.m_nStartNode = -1;
    assign.m_nEndNode = 42;
    ByteImage image;
    image.Text("S1").Text("B1").Text("Beam").Text("Rect").Text("N.A.").Text("B300").Text("Concrete")
        .Text("B300").I32(-1).I32(42);
    EXPECT_EQ(SavedBytes(assign), image.Bytes());

    CFrameSectionAssignData loaded;
    LoadFromBytes(loaded, image.Bytes());
    EXPECT_EQ(SavedBytes(loaded), image.Bytes());
}

TEST(ModelRecordsArchive, PointCoordinatesImage)
{
    CPointCoordinatesData point;
    point.m_strPoint = "12";
    point.m_dX = 1500.0;
    point.m_dY = -0.125;
    point.m_dDZBelow = 3000.0;
    ByteImage image;
    image.Text("12").F64(1500.0).F64(-0.125).F64(3000.0);
    EXPECT_EQ(SavedBytes(point), image.Bytes());
    CPointCoordinatesData loaded;
    LoadFromBytes(loaded, image.Bytes());
    EXPECT_EQ(SavedBytes(loaded), image.Bytes());
}

TEST(ModelRecordsArchive, DesignMessageWritesTheMemberFirst)
{
    CDesignOutputMsg msg;
    msg.m_strStory = "S1";
    msg.m_strMember = "C1";
    msg.m_strError = "E";
    msg.m_strWarning = "W";
    // The stored order is member, error, story, warning. Each field holds a different text, so two
    // swapped fields would show up in the bytes here and in the separate checks after the load.
    ByteImage image;
    image.Text("C1").Text("E").Text("S1").Text("W");
    EXPECT_EQ(SavedBytes(msg), image.Bytes());

    CDesignOutputMsg loaded;
    LoadFromBytes(loaded, image.Bytes());
    EXPECT_EQ(loaded.m_strStory, CString("S1"));
    EXPECT_EQ(loaded.m_strMember, CString("C1"));
    EXPECT_EQ(loaded.m_strError, CString("E"));
    EXPECT_EQ(loaded.m_strWarning, CString("W"));
}

TEST(ModelRecordsArchive, TruncatedRecordsThrowAndKeepTheirFields)
{
    CDistributedLoadData load;
    load.m_strCase = "DEAD";
    load.m_fLoadA = 1.0f;
    const std::vector<BYTE> loadBytes = SavedBytes(load);
    CDistributedLoadData target;
    target.m_strCase = "KEPT";
    const std::vector<BYTE> before = SavedBytes(target);
    // Dropping one byte cuts into the last float, the axis angle. All fields before it can be read
    // in full, so the comparison fails if Load stores even one of them before the whole record has
    // arrived.
    EXPECT_THROW(LoadFromBytes(target, Truncated(loadBytes, 1)), CArchiveException);
    EXPECT_EQ(SavedBytes(target), before);

    CDesignOutputMsg msg;
    msg.m_strMember = "KEPT";
    // The warning text is absent. The member "C1" comes first and is read without trouble, but it
    // must not replace "KEPT" once the load fails.
    ByteImage partial;
    partial.Text("C1").Text("E").Text("S1");
    EXPECT_THROW(LoadFromBytes(msg, partial.Bytes()), CArchiveException);
    EXPECT_EQ(msg.m_strMember, CString("KEPT"));
}
