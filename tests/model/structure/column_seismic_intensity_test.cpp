// Every column has the structure's seismic intensity after a load and after an import, since
// columns do not archive it: a short column of intensity 9 then has the higher floor of its stirrup
// ratio (0.015 instead of 0.012), with the library alone and no step of a host.
#include "model/kit/COptions.h"
#include "model/members/RbColumn.h"
#include "model/structure/CSectionRecord.h"
#include "model/structure/RbDataObj.h"
#include "model/structure/RbModelJob.h"
#include "model/structure/RbStory.h"
#include "platform/CArchive.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// A model of intensity 9 with one story and one grade II tied C30 column of a short shear span
// (2.0), whose stirrup ratio is the short-column floor.
std::unique_ptr<RbDataObj> ShortColumnModel()
{
    std::unique_ptr<RbDataObj> model(new RbDataObj);
    model->GetOptions()->m_byIntensity = 9;
    CSectionRecord* record = new CSectionRecord;
    record->SetSectionName("C600");
    record->SetShape(CSectionRecord::kindRectangle, 600, 600);
    record->SetMaterialType(1);
    record->SetMaterial("C30");
    record->SetRebarDegree(2, 1);
    record->SetLatReinf("Ties");
    model->m_arSections.Add(record);
    RbStory* story = new RbStory(model.get());
    story->SetName("1F");
    model->m_arStories.Add(story);
    RbColumn* column = new RbColumn;
    column->SetOwner(story);
    column->SetType(1);
    column->SetV(1, 2.0);
    column->SetV(2, 2.0);
    column->SetV(3, 3.5);
    column->SetAxialFactor(0.3);
    column->__SetSecID("C600");
    story->GetColumnArray().Add(column);
    return model;
}

RbColumn* OnlyColumn(RbDataObj& model) { return model.m_arStories[0]->GetColumnArray()[0]; }

TEST(ColumnSeismicIntensity, ALoadedColumnHasTheIntensityOfTheStructure)
{
    TempFolder folder;
    const std::string archive = folder.Path() + "m.rcm";
    {
        std::unique_ptr<RbDataObj> saved = ShortColumnModel();
        RbModelJob(*saved).SaveFile(archive.c_str());
    }
    // Through the data object's own load and through the job's.
    for (bool job : {false, true}) {
        SCOPED_TRACE(job);
        RbDataObj loaded;
        if (job) {
            RbModelJob(loaded).LoadFile(archive.c_str());
        } else {
            CArchive ar(archive.c_str(), CArchive::load);
            loaded.Load(ar, kArchiveVersion);
        }
        ASSERT_EQ(loaded.GetOptions()->m_byIntensity, 9);
        EXPECT_EQ(OnlyColumn(loaded)->GetSeismicIntensity(), 9);
        EXPECT_DOUBLE_EQ(OnlyColumn(loaded)->GetRowDens(), 0.015);
    }
}

}  // namespace
