// A design table that is present but holds no rows is reported once, by its name, and not once for
// every member or piece the step then fails to find in it.
#include "import/DesignValueSteps.h"
#include "model/members/RbBeamSpan.h"
#include "model/structure/CSectionRecord.h"
#include "tests/import/ModelStepFixture.h"

#include <functional>

namespace {

// One export per case: a story with two concrete beams and two labelled pieces, each of which a
// reader looks for.
struct DesignModel : ModelStepFixture
{
    DesignModel()
    {
        RbStory* story = AddStory("1F");
        CSectionRecord* section = new CSectionRecord;
        section->SetSectionName("B300");
        section->SetMaterialType(1);
        m_structure.m_arSections.Add(section);
        // Both beams name the section added just above, so "B300" has to stay the same in the two
        // places. With B1 and B2 present, a reader that went on past the empty table would have
        // two members to miss.
        for (const char* name : {"B1", "B2"}) {
            RbBeamSpan* span = new RbBeamSpan;
            span->SetName(name);
            span->SetDesignSect("B300");
            story->GetBeamSpanArray().Add(span);
        }
        // W1 and W2 share the pier label P1 and the spandrel label S1, so only the area name tells
        // the two entries of each list apart.
        for (const char* area : {"W1", "W2"}) {
            CPierReinfResult pier;
            pier.SetStory(story);
            pier.SetAreaName(area);
            pier.SetPierLabel("P1");
            piers.Add(pier);
            CSpandrelFlexureResult f;
            f.SetStory(story);
            f.SetAreaName(area);
            f.SetSpandrelLabel("S1");
            flexure.Add(f);
            CSpandrelShearResult v;
            v.SetStory(story);
            v.SetAreaName(area);
            v.SetSpandrelLabel("S1");
            shear.Add(v);
        }
    }
    // The empty body makes the fixture a concrete type, so the test can build one as a plain local
    // object. The using lines below open inherited members to the test body and its lambdas, which
    // stand outside the class.
    void TestBody() override {}
    using ModelStepFixture::m_fx;
    using ModelStepFixture::m_sink;
    using ModelStepFixture::Open;

    CArray<CPierReinfResult, const CPierReinfResult&> piers;
    CArray<CSpandrelFlexureResult, const CSpandrelFlexureResult&> flexure;
    CArray<CSpandrelShearResult, const CSpandrelShearResult&> shear;
    CArray<tagPierMessage, const tagPierMessage&> pierMessages;
    CArray<tagMaterialData, const tagMaterialData&> materials;
    CDesignImportLists lists;
    SpandrelPieceList spandrelPieces;
};

struct EmptyTableCase
{
    // The name serves three times: as trace label, as the table put into the export and inside the
    // expected warning.
    const char* table;
    std::function<void(DesignModel&, const CModelImportContext&)> read;
};

TEST(EmptyDesignTable, IsNamedOnceAndNoMemberIsReportedMissing)
{
    const EmptyTableCase cases[] = {
        {"Beam Design Forces",
         [](DesignModel& m, const CModelImportContext& c) { ReadBeamDesignForces(c, m.materials); }},
        {"Shearwalls - UM/HC Symm Reinf Pier Data - Chinese 2002",
         [](DesignModel& m, const CModelImportContext& c) { ReadPierDesign(c, &m.piers, m.pierMessages); }},
        {"Shearwalls - Spandrel Flexure Data - Chinese 2002",
         [](DesignModel& m, const CModelImportContext& c) {
             ReadSpandrelFlexure(c, &m.flexure, m.lists, m.spandrelPieces);
         }},
        {"Shearwalls - Spandrel Shear Data - Chinese 2002",
         [](DesignModel& m, const CModelImportContext& c) { ReadSpandrelShear(c, &m.shear, m.lists); }},
    };
    for (const EmptyTableCase& c : cases) {
        SCOPED_TRACE(c.table);
        // A new model for each case keeps the tables and messages of one reader out of the next
        // one's result.
        DesignModel model;
        model.m_fx.Table(c.table);  // present, without a row
        c.read(model, model.Open());
        std::vector<std::string> warnings;
        // Only texts that begin with the warning prefix are collected; other messages do not
        // affect the result.
        for (const std::string& text : model.m_sink.texts)
            if (text.find("警告") == 0) warnings.push_back(text);
        // Comparing the whole list checks wording and number together: the first case must give
        // exactly "警告：表[Beam Design Forces]为空", and a second warning about B1 would fail it.
        EXPECT_EQ(warnings, std::vector<std::string>{std::string("警告：表[") + c.table + "]为空"});
    }
}

}  // namespace
