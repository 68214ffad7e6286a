// The story roles of the import: the ground and transfer stories and the tall-building answer of
// the general structural information, the tall-building check, the structure type and the top story
// of the strengthened zone of the shear walls. The zone rules read the story levels in height
// order, the lowest first, whatever the stories are called.
#include "import/CEtabsImporter.h"

#include "import/tables/CGeneralStructuralInfoSet.h"
#include "import/tables/TableExists.h"
#include "model/structure/RbDataObj.h"

namespace {

const double kTallHeight = 28000.0;         // mm above the ground story's top
const int kTallStoryCount = 10;             // stories above the ground story
const double kVeryTallHeight = 150000.0;    // mm: above it the zone is a tenth of the height
const double kStandardZoneCap = 15000.0;    // mm

typedef CArray<tagStoryLevelData, const tagStoryLevelData&> LevelArray;

// The position of the level bearing exactly this name, or -1.
int PositionOf(const LevelArray& levels, const CString& name)
{
    for (int i = 0; i < levels.GetSize(); ++i)
        if (levels[i].strName.Compare(name) == 0)
            return i;
    return -1;
}

// The first level (in height order) higher than target, or at least as high with orEqual.
void FirstLevelAbove(const LevelArray& levels, double target, bool orEqual, CString* out)
{
    for (int i = 0; i < levels.GetSize(); ++i) {
        const double e = levels[i].dElevation;
        if (e > target || (orEqual && e == target)) {
            *out = levels[i].strName;
            return;
        }
    }
}

// Two levels above the transfer story, or as high as the levels go.
CString StartCandidate(const LevelArray& levels, int transfer)
{
    const int n = levels.GetSize();
    return levels[transfer + 2 <= n - 1 ? transfer + 2 : n - 1].strName;
}

}  // namespace

void CEtabsImporter::LevelsInHeightOrder(LevelArray& levels) const
{
    const LevelArray& own = m_pOwner->m_arStoryLevels;
    levels.SetSize(own.GetSize());
    for (int i = 0; i < own.GetSize(); ++i)
        levels.SetAt(i, own[i]);
    SortStoryLevels(&levels);
}

int CEtabsImporter::ReadStoryRoles(CADODataBase* pDatabase, int tall, CString* out)
{
    CString roles[3];
    ReadRoleTexts(pDatabase, roles);
    return StoryRolesOf(roles, tall, out);
}

int CEtabsImporter::StoryRolesOf(const CString (&roles)[3], int tall, CString* out)
{
    m_pOwner->SetStructType(HasStoryLevel(roles[1]) ? 1 : 2);
    CString ignored;
    if (out == nullptr)
        out = &ignored;
    return tall != 0 ? GetReinforceTopStoryTall(roles[0], roles[1], out)
                     : GetReinforceTopStory(roles[0], roles[1], out);
}

void CEtabsImporter::ReadRoleTexts(CADODataBase* pDatabase, CString (&roles)[3]) const
{
    static const char* const kItems[3] = {"Ground Story", "Transfer Story", "Tall Building"};
    CGeneralStructuralInfoSet set(pDatabase);
    if (!TableExists(pDatabase, set.GetDefaultSQL()) || !set.Open()) {
        StepContext(*pDatabase).ShowMissingTable();
        return;
    }
    for (set.MoveFirst(); !set.IsEOF(); set.MoveNext())
        for (int i = 0; i < 3; ++i)
            if (set.Item.Compare(kItems[i]) == 0)
                roles[i] = set.Data;
    set.Close();
}

int CEtabsImporter::CheckTallBuilding(CString groundStory, CString tallBuilding)
{
    if (tallBuilding.CompareNoCase("yes") == 0)
        return 1;
    const LONG ground = m_pOwner->GetStoryIndexByName(groundStory);
    if (ground == RbStructure::kNoStory) {
        // No ground story to measure from: the answer cannot be confirmed.
        m_pOwner->SetTallBuildingCheckSuccess(0);
        return 1;
    }
    const int count = m_pOwner->m_arStories.GetSize();
    const int above = static_cast<int>(ground) + 1;
    const double height = static_cast<double>(m_pOwner->GetElevation(count)) - m_pOwner->GetElevation(above);
    if (height > kTallHeight || count - above >= kTallStoryCount)
        m_pOwner->SetTallBuildingCheckSuccess(0);
    return 1;
}

int CEtabsImporter::GetReinforceTopStoryTall(CString groundStory, CString transferStory, CString* out)
{
    LevelArray levels;
    LevelsInHeightOrder(levels);
    const int n = levels.GetSize();
    const double height = GetHeightAboveGround(groundStory);
    if (HasStoryLevel(transferStory)) {
        *out = StartCandidate(levels, PositionOf(levels, transferStory));
        const double target = GetStoryElevation(groundStory) + height * 0.125;
        if (target > GetStoryElevation(*out))
            FirstLevelAbove(levels, target, false, out);
        return 1;
    }
    const int g = PositionOf(levels, groundStory);
    if (g < 0)
        return 1;   // no ground level to measure the zone from: no zone
    double z = 0.0;
    if (height > kVeryTallHeight) {
        z = height * 0.1;
    } else if (g < n - 1) {
        const double d = levels[g + 1].dElevation - levels[g].dElevation;
        z = d > height * 0.125 ? d : height * 0.125;
    }
    FirstLevelAbove(levels, levels[g].dElevation + z, true, out);
    return 1;
}

int CEtabsImporter::GetReinforceTopStory(CString groundStory, CString transferStory, CString* out)
{
    LevelArray levels;
    LevelsInHeightOrder(levels);
    const int n = levels.GetSize();
    const double ground = GetStoryElevation(groundStory);
    const double height = GetHeightAboveGround(groundStory);
    const int g = PositionOf(levels, groundStory);
    if (HasStoryLevel(transferStory)) {
        *out = StartCandidate(levels, PositionOf(levels, transferStory));
    } else if (g >= 0 && g == n - 1) {
        *out = groundStory;
        return 1;
    } else if (g >= 0) {
        *out = levels[g + 1].strName;
    } else {
        return 1;
    }
    const double target = ground + height * 0.125;
    if (target > GetStoryElevation(*out))
        FirstLevelAbove(levels, target, true, out);
    if (GetStoryElevation(*out) - ground > kStandardZoneCap)
        FirstLevelAbove(levels, kStandardZoneCap, true, out);
    return 1;
}

double CEtabsImporter::GetStoryElevation(CString name) const
{
    const LevelArray& levels = m_pOwner->m_arStoryLevels;
    for (int i = 0; i < levels.GetSize(); ++i)
        if (levels[i].strName.CompareNoCase(name) == 0)
            return levels[i].dElevation;
    return 0.0;
}

double CEtabsImporter::GetHeightAboveGround(CString groundStory) const
{
    const LevelArray& levels = m_pOwner->m_arStoryLevels;
    double top = 0.0;
    double elevation = 0.0, height = 0.0;
    for (int i = 0; i < levels.GetSize(); ++i) {
        if (levels[i].dElevation > top)
            top = levels[i].dElevation;
        if (levels[i].strName.Compare(groundStory) == 0) {
            elevation = levels[i].dElevation;
            height = levels[i].dHeight;
        }
    }
    return top - elevation - height;
}

int CEtabsImporter::HasStoryLevel(CString name) const
{
    return PositionOf(m_pOwner->m_arStoryLevels, name) >= 0 ? 1 : 0;
}
