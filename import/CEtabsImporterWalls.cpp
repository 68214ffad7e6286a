// Steps 15 to 18 of the model import: the story roles and the strengthened zone, the walls and
// spandrel pieces of the wall areas, the pier seismic grades and the spandrel sections; and the
// grade and section readers that complete the walls (the wall sections are read after the pier
// results).
#include "import/CEtabsImporter.h"

#include "import/ImportMessages.h"
#include "import/SkippedRows.h"
#include "import/db/CADODataBase.h"
#include "import/tables/CAreaAssignmentsSummarySet.h"
#include "import/tables/CGeneralStructuralInfoSet.h"
#include "import/tables/CPierOverwritesSet.h"
#include "import/tables/CShearWallPreferencesSet.h"
#include "import/tables/CSpandrelSectionPropertiesSet.h"
#include "import/tables/CWallAssignsSet.h"
#include "import/tables/TableExists.h"
#include "model/members/RbBeamSpan.h"
#include "model/members/RbColumn.h"
#include "model/members/RbSpandrel.h"
#include "model/members/RbWall.h"
#include "model/structure/CSectionRecord.h"
#include "model/structure/RbDataObj.h"
#include "platform/Runtime.h"

#include <memory>
#include <unordered_set>

namespace {

// The story of that name (ignoring case), or null.
RbStory* StoryNamed(RbStructure& structure, const CString& name)
{
    const LONG i = structure.GetStoryIndexByName(name);
    return i == RbStructure::kNoStory ? nullptr : structure.m_arStories[i];
}

// The concrete grade number of a material text: its digits once every "C" is gone (C30 gives 30).
int ConcreteGradeOf(CString material)
{
    material.Remove('C');
    return RcAtoi(material);
}

CString LabelOrStar(const CString& label) { return label.IsEmpty() ? CString("*") : label; }

// A spandrel result placeholder names its piece; the design readers fill in its stations.
void SetSpandrelPiece(CSpandrelStationResult& r, RbStory* story, const CString& areaName, const CString& label)
{
    r.SetStory(story);
    r.SetAreaName(areaName);
    r.SetSpandrelLabel(label);
}

// The first wall of the story whose pier name is the label (ignoring case) takes the grade's text.
void SetPierGrade(RbStory* story, const CString& label, const CString& grade)
{
    if (story == nullptr)
        return;
    CMyArray<RbWall*, RbWall*>& walls = story->GetWallArray();
    for (int i = 0; i < walls.GetSize(); ++i) {
        if (walls[i] != nullptr && walls[i]->GetPierName().CompareNoCase(label) == 0) {
            walls[i]->SetSeisGrade(grade, 0);
            return;
        }
    }
}

// Every wall without a grade of its own, or one that ETABS was to work out, takes the grade.
void SetFallbackGrade(RbStructure& structure, const CString& grade)
{
    for (int s = 0; s < structure.m_arStories.GetSize(); ++s) {
        CMyArray<RbWall*, RbWall*>& walls = structure.m_arStories[s]->GetWallArray();
        for (int i = 0; i < walls.GetSize(); ++i) {
            if (walls[i] == nullptr)
                continue;
            const CString own = walls[i]->GetSeisGrade();
            if (own.IsEmpty() || own.CompareNoCase("ProgCalc") == 0)
                walls[i]->SetSeisGrade(grade, 1);
        }
    }
}

// The grade of the first row of the shear-wall preferences; "Non Seismic" without one (and
// without a word: the walls' grades do not need the table).
CString PreferenceGrade(const CModelImportContext& context)
{
    CString grade = "Non Seismic";
    CShearWallPreferencesSet set(context.pDatabase);
    context.ShowTableText(set.GetDefaultSQL());
    if (context.HasTable(set.GetDefaultSQL()) && set.Open()) {
        grade = set.SeisGrade;
        set.Close();
    }
    return grade;
}

}  // namespace

// Steps 15 to 18: story roles, walls and spandrel pieces, pier grades and spandrel sections.
int CEtabsImporter::ReadWallsAndSpandrelPieces(CADODataBase& db)
{
    ReadStoryRolesStep(db);
    ReadWallAreas(db);
    ReadPierSeisGrades(&db);
    ReadSpandrelSections(db);
    return 1;
}

// ---------------------------------------------------------------------------------------------
// Step 15: story roles

void CEtabsImporter::ReadStoryRolesStep(CADODataBase& db)
{
    NotifyReadingTable(CGeneralStructuralInfoSet(&db).GetDefaultSQL());
    CString roles[3];
    ReadRoleTexts(&db, roles);
    const int tall = CheckTallBuilding(roles[0], roles[2]);
    m_pOwner->SetTallBuilding(tall);
    CString top;
    // The roles are read once: a second read would only say again, without the table's name, that
    // the table is missing.
    if (StoryRolesOf(roles, tall, &top)) {
        // A name that is no story marks nothing, rather than a range beyond the stories.
        const LONG from = m_pOwner->GetStoryIndexByName(roles[0]);
        const LONG to = m_pOwner->GetStoryIndexByName(top);
        if (from != RbStructure::kNoStory && to != RbStructure::kNoStory)
            for (LONG i = from; i <= to; ++i)
                m_pOwner->m_arStories[i]->SetReinforce(1);
    }
    m_arBeamTemplates.DeleteAll();
    m_arColumnTemplates.DeleteAll();
    m_arBraceTemplates.DeleteAll();
    m_arPierPieces.RemoveAll();
    m_arFlexurePieces.RemoveAll();
    m_arShearPieces.RemoveAll();
}

// ---------------------------------------------------------------------------------------------
// Step 16: walls and spandrel pieces

void CEtabsImporter::ReadWallAreas(CADODataBase& db)
{
    CAreaAssignmentsSummarySet set(&db);
    NotifyReadingTable(set.GetDefaultSQL());
    if (!TableExists(&db, set.GetDefaultSQL()) || !set.Open()) {
        Report(ReportClass::Note, "警告：该表打开失败或为空");
        return;
    }
    CSkippedRows skipped(m_pNotification, set.GetDefaultSQL());
    for (set.MoveFirst(); !set.IsEOF(); set.MoveNext())
        if (set.AreaType.CompareNoCase("Wall") == 0)
            PlaceWallArea(set, skipped);
    skipped.Report();
    set.Close();
}

// One wall area: a wall of its story, or a spandrel piece when it carries a spandrel label, and
// the placeholders of its design results. An area whose story, wall or shell section is missing is
// passed over and counted in skipped; the areas after it are still read.
void CEtabsImporter::PlaceWallArea(const CAreaAssignmentsSummarySet& row, CSkippedRows& skipped)
{
    RbStory* story = StoryNamed(*m_pOwner, row.Story);
    if (story == nullptr) {
        skipped.NoStory(row.Story);
        return;
    }
    const RbWall* source = m_arWallTemplates.FindByName(row.Area);
    if (source == nullptr) {
        skipped.NoMember(row.Story, "墙", row.Area);
        return;
    }
    const CSectionRecord* section = nullptr;
    for (int i = m_arShellSections.GetSize() - 1; i >= 0 && section == nullptr; --i)
        if (m_arShellSections[i] != nullptr && m_arShellSections[i]->GetSectionName().Compare(row.Section) == 0)
            section = m_arShellSections[i];
    if (section == nullptr) {
        skipped.NoSection(row.Section, true);
        return;
    }

    std::unique_ptr<RbWall> wall(new RbWall(*source));
    wall->SetOwner(story);
    wall->SetConcreteMat(ConcreteGradeOf(section->GetMaterial()));
    wall->SetWallData(wall->GetStartNode(), wall->GetEndNode(), static_cast<int>(section->GetSize()));
    wall->SetClassType("RbWall");
    wall->SetPierName(row.Pier);
    const bool startPlaced = m_pOwner->m_mapAxisNode.GetPointOfId(wall->GetStartNode(), &wall->m_ptStart) != 0;
    const bool endPlaced = m_pOwner->m_mapAxisNode.GetPointOfId(wall->GetEndNode(), &wall->m_ptEnd) != 0;
    // A wall of no length has no plan to stand on.
    if (wall->m_ptStart.x == wall->m_ptEnd.x && wall->m_ptStart.y == wall->m_ptEnd.y) {
        if (startPlaced && endPlaced) skipped.Coincident(row.Story, "墙", row.Area);
        return;
    }
    // A wall area is one wall or piece of its story (story and label without case, as they are
    // found): a second row of it would place it twice.
    if (skipped.Repeated({{"Story", row.Story}, {"Area", row.Area}}, true))
        return;
    wall->SetPosPoint();

    const bool spandrel = !row.Spandrel.IsEmpty();
    if (spandrel) {
        wall->SetClassType("RbSpandrel");
        std::unique_ptr<RbSpandrel> piece(new RbSpandrel);
        piece->SetOwner(story);
        piece->SetName(wall->GetName());
        piece->SetID(wall->GetID());
        piece->SetCenter(wall->GetCenter());
        piece->SetV(wall->GetV());
        piece->SetSpandrelData(wall->GetStartNode(), wall->GetEndNode(), 0);
        piece->SetSize(section->GetSize());
        piece->SetConcreteMat(wall->GetConcreteMat());
        piece->m_ptStart = wall->m_ptStart;
        piece->m_ptEnd = wall->m_ptEnd;
        piece->m_strLabelStory = row.SpandStory;
        piece->m_strSpandrelLabel = row.Spandrel;
        double e[4] = {0.0, 0.0, 0.0, 0.0};
        wall->GetRelElevation(&e[0], &e[1], &e[2], &e[3]);
        piece->SetRelElevation(e[0], e[1], e[2], e[3]);
        m_arSpandrelPieces.Add(piece.get());
        piece.release();
    } else {
        RbWall* placed = wall.release();
        placed->SetID(story->GetWallArray().Add(placed) + 1);
        placed->SetShrZoneData(0.0f, 0.0f);
        placed->SetAswHAswData(0.0f, 0.0f);
        AddWallPlaceholders(story, row, *placed);
        return;
    }
    AddWallPlaceholders(story, row, *wall);
    // The piece lives on as the spandrel; its wall object goes with `wall`.
}

void CEtabsImporter::AddWallPlaceholders(RbStory* story, const CAreaAssignmentsSummarySet& row, const RbWall& wall)
{
    CPierReinfResult pier;
    pier.SetStory(story);
    pier.SetAreaName(wall.GetName());
    pier.SetPierLabel(LabelOrStar(row.Pier));
    m_arPierPieces.Add(pier);
    CSpandrelFlexureResult flexure;
    SetSpandrelPiece(flexure, story, wall.GetName(), LabelOrStar(row.Spandrel));
    m_arFlexurePieces.Add(flexure);
    CSpandrelShearResult shear;
    SetSpandrelPiece(shear, story, wall.GetName(), LabelOrStar(row.Spandrel));
    m_arShearPieces.Add(shear);
}

// ---------------------------------------------------------------------------------------------
// Step 18: spandrel sections

void CEtabsImporter::ReadSpandrelSections(CADODataBase& db)
{
    const CModelImportContext context = StepContext(db);
    CSpandrelSectionPropertiesSet set(&db);
    context.ShowTableText(set.GetDefaultSQL());
    if (!context.OpenStrictTable(set))
        return;
    for (set.MoveFirst(); !set.IsEOF(); set.MoveNext()) {
        const float thick = set.ThickLeft > set.ThickRight ? set.ThickLeft : set.ThickRight;
        const float depth = set.DepthLeft > set.DepthRight ? set.DepthLeft : set.DepthRight;
        const WORD d = TruncatedDimension(LengthTimesCode(m_wLengthCode, depth));
        for (int i = 0; i < m_arSpandrelPieces.GetSize(); ++i) {
            RbSpandrel* piece = m_arSpandrelPieces[i];
            if (piece == nullptr || piece->GetOwner() == nullptr ||
                piece->GetOwner()->GetName().Compare(set.Story) != 0 ||
                piece->m_strSpandrelLabel.Compare(set.Spandrel) != 0)
                continue;
            WORD t = TruncatedDimension(LengthTimesCode(m_wLengthCode, thick));
            if (t == 0)
                t = static_cast<WORD>(piece->GetSize() & 0xFFFF);   // the shell section's thickness
            piece->SetSize((static_cast<DWORD>(d) << 16) | t);
        }
    }
    set.Close();
}

// ---------------------------------------------------------------------------------------------
// Seismic grades and wall sections

void CEtabsImporter::ReadPierSeisGrades(CADODataBase* pDatabase)
{
    const CModelImportContext context = StepContext(*pDatabase);
    CPierOverwritesSet set(pDatabase);
    context.ShowTableText(set.GetDefaultSQL());
    if (context.HasTable(set.GetDefaultSQL()) && set.Open()) {
        for (set.MoveFirst(); !set.IsEOF(); set.MoveNext())
            SetPierGrade(StoryNamed(*m_pOwner, set.Story), set.PierLbl, set.SeisGrade);
        set.Close();
    } else {
        context.ShowMissingTable();
    }
    SetFallbackGrade(*m_pOwner, PreferenceGrade(context));
}

void CEtabsImporter::ReadWallSections(CADODataBase* pDatabase)
{
    CWallAssignsSet set(pDatabase);
    if (!TableExists(pDatabase, set.GetDefaultSQL()) || !set.Open()) {
        // Named first, so that the warning of "this table" says which table it is.
        const CModelImportContext context = StepContext(*pDatabase);
        context.ShowTableText(set.GetDefaultSQL());
        context.ShowMissingTable();
        return;
    }
    for (set.MoveFirst(); !set.IsEOF(); set.MoveNext()) {
        if (set.AreaType.CompareNoCase("wall") != 0 || set.SectionType.CompareNoCase("wall") != 0)
            continue;
        RbStory* story = StoryNamed(*m_pOwner, set.Story);
        if (story == nullptr)
            continue;
        if (RbWall* wall = story->GetWallArray().FindByName(set.Area))
            wall->SetSectionName(set.Section);
    }
    set.Close();
}

// ---------------------------------------------------------------------------------------------
// Spandrel pieces left over

void CEtabsImporter::DeleteUnplacedSpandrelPieces()
{
    std::unordered_set<const RbSpandrel*> placed;
    for (int s = 0; s < m_pOwner->m_arStories.GetSize(); ++s) {
        CQuilArray<RbSpandrel*, RbSpandrel*>& spandrels = m_pOwner->m_arStories[s]->GetSpandrelArray();
        for (int i = 0; i < spandrels.GetSize(); ++i)
            placed.insert(spandrels[i]);
    }
    for (int i = 0; i < m_arSpandrelPieces.GetSize(); ++i)
        if (placed.count(m_arSpandrelPieces[i]) == 0)
            delete m_arSpandrelPieces[i];
    m_arSpandrelPieces.RemoveAll();
}
