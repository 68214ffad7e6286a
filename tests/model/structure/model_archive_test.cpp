// The whole model through the archive: a building with members of every kind saves, loads with
// version 2 and saves again to the same bytes; the data object's own block follows the structure's
// field by field, and loading replaces what the object held.
#include "tests/model/structure/SampleModel.h"

#include "tests/support/ArchiveBytes.h"
#include "tests/support/ByteImage.h"

namespace {

std::vector<BYTE> StructureBytes(const RbStructure& building)
{
    CArchive out(CArchive::store);
    building.RbStructure::Save(out);
    return out.GetStoredBytes();
}

ByteImage EmptyMergeSet()
{
    ByteImage image;
    image.I32(0).I32(0).I32(0).I32(0);   // beam, column, wall-column, spandrel merges
    image.I32(0).I32(0);                 // beam ranges, reserved
    image.I32(0).I32(0);                 // spandrel ranges, reserved
    image.I32(0).I32(0);                 // non-concrete beam and column merges
    return image;
}

}  // namespace

TEST_F(ModelTest, SampleModelSavesLoadsAndSavesToTheSameBytes)
{
    std::vector<BYTE> saved;
    {
        RbDataObj data;
        sample::Build(data);
        saved = SavedBytes(data);
    }
    RbDataObj loaded;
    LoadFromBytes(loaded, saved, 2);
    EXPECT_EQ(SavedBytes(loaded), saved);

    ASSERT_EQ(loaded.m_arStories.GetSize(), 2);
    RbStory& first = *loaded.m_arStories[0];
    EXPECT_EQ(first.GetName(), CString("1F"));
    EXPECT_EQ(first.IsReinforce(), 1);
    EXPECT_EQ(first.GetFlag(), STORY_WALLCOL_BUILT | STORY_WALLCOL_GROUPED);
    EXPECT_EQ(first.GetColumnArray().GetSize(), 2);
    EXPECT_EQ(first.GetBeamSpanArray().GetSize(), 1);
    EXPECT_EQ(first.GetEtabsSpandrelsArray().GetSize(), 1);
    EXPECT_EQ(loaded.m_arSections.GetSize(), 1);
    // Every loaded member belongs to its story, and the story to the building.
    EXPECT_EQ(first.GetOwner(), &loaded);
    EXPECT_EQ(first.GetColumnArray()[0]->GetOwner(), &first);
    EXPECT_EQ(first.GetColumnArray()[0]->GetSize(), loaded.m_arSections[0]->GetSize());
    EXPECT_EQ(loaded.GetComponentPtr(1, 102, 3)->GetOwner(), loaded.m_arStories[1]);
    EXPECT_EQ(loaded.GetTolerance(), 0.5);
    EXPECT_EQ(loaded.GetOverlappedDist(), 150.0);
    EXPECT_EQ(loaded.GetElevation(2), -300 + 3600 + 3000);
}

TEST_F(ModelTest, DataObjectBlockFollowsTheStructureBlock)
{
    RbDataObj data;
    ByteImage image;
    image.Append(ByteImage());
    std::vector<BYTE> bytes = StructureBytes(data);
    ByteImage own;
    own.Text("D:\\工程").Text("tower");
    own.F64(1.5).F64(-2.0).F64(0.0).F64(1e-3);
    own.F64(static_cast<double>(0.2f)).F64(100.0).F32(0.05f).I32(7);
    own.Append(EmptyMergeSet());
    bytes.insert(bytes.end(), own.Bytes().begin(), own.Bytes().end());

    RbDataObj loaded;
    LoadFromBytes(loaded, bytes, 2);
    CString folder, model;
    EXPECT_EQ(loaded.GetPathName(folder, model), 0);
    EXPECT_EQ(folder, CString("D:\\工程"));
    EXPECT_EQ(model, CString("tower"));
    double o1 = 0, o2 = 0, o4 = 0;
    loaded.GetMergeOptions(&o1, &o2, nullptr, &o4);   // a null output is skipped
    EXPECT_EQ(o1, 1.5);
    EXPECT_EQ(o2, -2.0);
    EXPECT_EQ(o4, 1e-3);
    EXPECT_EQ(loaded.GetTolerance(), 0.20000000298023224);
    EXPECT_EQ(GetMergeTol(), 0.05f);
    EXPECT_EQ(SavedBytes(loaded), bytes);
}

// Loading starts from an empty object: nothing of the model held before survives, axis nodes
// included, and the settings come from the archive.
TEST_F(ModelTest, LoadingReplacesTheModelHeld)
{
    std::vector<BYTE> emptyModel;
    {
        RbDataObj empty;
        emptyModel = SavedBytes(empty);
    }
    RbDataObj data;
    sample::Build(data);
    data.SetTallBuildingCheckSuccess(0);
    LoadFromBytes(data, emptyModel, 2);
    EXPECT_EQ(data.m_arStories.GetSize(), 0);
    EXPECT_EQ(data.m_mapAxisNode.GetCount(), 0);
    EXPECT_EQ(data.m_arSections.GetSize(), 0);
    EXPECT_EQ(data.GetTolerance(), static_cast<double>(0.2f));
    EXPECT_EQ(data.IsTallBuildingCheckSuccess(), 1);
    EXPECT_EQ(SavedBytes(data), emptyModel);
}

TEST_F(ModelTest, OnlyTheObjectThatPublishedTheToleranceTakesItBack)
{
    EXPECT_EQ(ModelState().pTolerance, nullptr);
    auto first = std::make_unique<RbDataObj>();
    EXPECT_EQ(*ModelState().pTolerance, 0.20000000298023224);
    first->SetTolerance(0.7);
    EXPECT_EQ(*ModelState().pTolerance, 0.7);
    {
        RbDataObj second;
        second.SetTolerance(0.9);
        EXPECT_EQ(*ModelState().pTolerance, 0.9);   // the one built last
        first.reset();
        EXPECT_EQ(*ModelState().pTolerance, 0.9);   // not taken back by another object
    }
    EXPECT_EQ(ModelState().pTolerance, nullptr);
}

TEST_F(ModelTest, DataObjectEmptyResetsTolerancesAndTheTallBuildingCheck)
{
    RbDataObj data;
    sample::Build(data);
    data.SetTallBuildingCheckSuccess(0);
    data.Empty();
    EXPECT_EQ(data.GetTolerance(), static_cast<double>(0.2f));
    EXPECT_EQ(data.GetOverlappedDist(), 100.0);
    EXPECT_EQ(data.IsTallBuildingCheckSuccess(), 1);
    EXPECT_EQ(data.m_arStories.GetSize(), 0);
    double o1 = 0;
    data.GetMergeOptions(&o1, nullptr, nullptr, nullptr);
    EXPECT_EQ(o1, 1.0);   // the host's settings stay
}

TEST_F(ModelTest, NewDataObjectHasZeroMergeOptionsAndNoOutlineProcedure)
{
    RbDataObj data;
    double o[4] = {-1, -1, -1, -1};
    data.GetMergeOptions(&o[0], &o[1], &o[2], &o[3]);
    for (double value : o)
        EXPECT_EQ(value, 0.0);
    EXPECT_EQ(data.m_pfnOutlineProc, nullptr);
    EXPECT_EQ(data.GetOverlappedDist(), 100.0);
    EXPECT_EQ(data.IsTallBuildingCheckSuccess(), 1);
}
