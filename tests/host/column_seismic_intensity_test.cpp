// The host gives every column the structure's seismic intensity after an import and after a load,
// since columns do not archive it: a short column of intensity 9 then has the higher floor of its
// stirrup ratio (0.015 instead of 0.012).
#include "host/RcmodelApp.h"
#include "model/kit/COptions.h"
#include "model/members/RbColumn.h"
#include "model/structure/CSectionRecord.h"
#include "model/structure/RbDataObj.h"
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

TEST(ColumnSeismicIntensity, TheHostGivesColumnsTheIntensityOfTheStructureAfterAnImportAndALoad)
{
    std::unique_ptr<RbDataObj> imported = ShortColumnModel();
    SetColumnIntensities(*imported);
    EXPECT_DOUBLE_EQ(OnlyColumn(*imported)->GetRowDens(), 0.015);

    TempFolder folder;
    const std::string archive = folder.Path() + "m.rcm";
    {
        CArchive ar(archive.c_str(), CArchive::store);
        ShortColumnModel()->Save(ar);
        ar.Close();
    }
    for (bool set : {false, true}) {
        SCOPED_TRACE(set);
        RbDataObj loaded;
        CArchive ar(archive.c_str(), CArchive::load);
        loaded.Load(ar, kArchiveVersion);
        ASSERT_EQ(loaded.GetOptions()->m_byIntensity, 9);
        if (set) SetColumnIntensities(loaded);
        // Without the host's step the loaded column has no intensity and keeps the lower floor.
        EXPECT_DOUBLE_EQ(OnlyColumn(loaded)->GetRowDens(), set ? 0.015 : 0.012);
    }
}

}  // namespace
