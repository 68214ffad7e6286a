#include "model/structure/RbStructure.h"

#include "model/kit/OwnedPointerArchive.h"
#include "model/members/RbColumn.h"
#include "platform/CArchive.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// The smallest archived story: flag word, empty name, rov, reinforce flag, level block and 25
// empty array counts.
const int kMinStoryBytes = 4 + 1 + 4 + 4 + 8 + 25 * 4;
const int kMinSectionBytes = 1;
const int kMinGridBytes = 1;
const int kMinAssignBytes = 8 + 8;
const int kMinPointBytes = 1 + 24;

template <class T>
void SaveValues(CArchive& ar, const CArray<T, const T&>& values)
{
    ar << values.GetSize();
    for (int i = 0; i < values.GetSize(); ++i)
        values[i].Save(ar);
}

// Sizes the array to the archived count (elements already there are read over) and loads each one.
template <class T>
void LoadValues(CArchive& ar, WORD version, CArray<T, const T&>& values, int minBytes)
{
    int count = ar.ReadArrayCount(minBytes);
    values.SetSize(count);
    for (int i = 0; i < count; ++i)
        values[i].Load(ar, version);
}

}  // namespace

RbStructure::RbStructure()
    : m_pNotification(nullptr),
      m_nBase(0),
      m_bOk(0),
      m_pOptions(new COptions),
      m_bTallBuilding(0),
      m_bTallBuildingCheckSuccess(1),
      m_nStructType(0)
{
}

RbStructure::~RbStructure()
{
    delete m_pOptions;
    m_arSections.DeleteAll();
    m_arStories.DeleteAll();
}

void RbStructure::Empty()
{
    m_bTallBuilding = 0;
    m_nStructType = 0;
    m_nBase = 0;
    m_bOk = 0;
    m_mapAxisNode.RemoveAll();
    m_arGridLines.RemoveAll();
    m_arGeneralGrids.RemoveAll();
    m_arSections.DeleteAll();
    m_arStories.DeleteAll();
    m_supportReactions.Clear();
    m_pOptions->Reset();
    m_arFrameSectionAssigns.RemoveAll();
    m_arPointCoordinates.RemoveAll();
    // The records point at the stories just deleted.
    m_arPierResults.RemoveAll();
}

// ---------------------------------------------------------------------------------------------
// Stories

int RbStructure::StoryHeight(int i) const
{
    const RbStory* story = m_arStories[i];
    return story != nullptr ? story->GetLevel().wHeight : 0;
}

// Walks down from story i through the numbers of the stories below, adding the height of each
// story passed, until story 0. A damaged chain (one that names a story outside the building or comes
// back to a story already passed) ends where it breaks: that story's floor counts as the base.
int RbStructure::GetElevation(int i) const
{
    const int count = m_arStories.GetSize();
    if (i < 0 || i > count)
        return kNoElevation;
    if (i == 0)
        return m_nBase;
    long long elevation = m_nBase;
    int current = i;
    if (i == count) {
        current = count - 1;
        elevation += StoryHeight(current);
    }
    std::vector<bool> passed(static_cast<size_t>(count), false);
    while (current != 0 && !passed[current]) {
        passed[current] = true;
        const RbStory* story = m_arStories[current];
        int below = story != nullptr ? story->GetLevel().byBelow : 0;
        int j = below > 0 ? below - 1 : 0;
        if (j >= count)
            break;
        elevation += StoryHeight(j);
        current = j;
    }
    return static_cast<int>(std::max<long long>(INT32_MIN, std::min<long long>(INT32_MAX, elevation)));
}

LONG RbStructure::GetStoryIndexByName(const CString& name) const
{
    for (int i = 0; i < m_arStories.GetSize(); ++i) {
        if (m_arStories[i] != nullptr && m_arStories[i]->IsNamed(name))
            return i;
    }
    return kNoStory;
}

RbStory* RbStructure::FindStory(const CString& name) const
{
    LONG index = GetStoryIndexByName(name);
    return index == kNoStory ? nullptr : m_arStories[index];
}

int RbStructure::IsReinforceStory(CString name) const
{
    RbStory* story = FindStory(name);
    return story != nullptr && story->IsReinforce() ? 1 : 0;
}

LONG RbStructure::GetMaxReinforceStoryIndex() const
{
    const int count = m_arStories.GetSize();
    if (count == 0)
        return -1;
    for (int i = count - 1; i >= 1; --i) {
        if (m_arStories[i] != nullptr && m_arStories[i]->IsReinforce())
            return i;
    }
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Archive

void RbStructure::Save(CArchive& ar) const
{
    m_pOptions->Save(ar);
    m_mapAxisNode.Save(ar);
    m_supportReactions.Save(ar);
    ar << m_nBase << m_bOk << m_bTallBuilding << m_nStructType;
    SaveValues(ar, m_arGridLines);
    SaveValues(ar, m_arGeneralGrids);
    SaveHeldPointers(ar, m_arSections);
    SaveHeldPointers(ar, m_arStories);
    SaveValues(ar, m_arFrameSectionAssigns);
    SaveValues(ar, m_arPointCoordinates);
}

void RbStructure::Load(CArchive& ar, WORD version)
{
    LoadVersion1(ar, version);
    SetColumnIntensities();
}

void RbStructure::SetColumnIntensities()
{
    const int intensity = m_pOptions->m_byIntensity;
    for (int s = 0; s < m_arStories.GetSize(); ++s) {
        RbStory* story = m_arStories[s];
        if (story == nullptr) continue;
        CMyArray<RbColumn*, RbColumn*>& columns = story->GetColumnArray();
        for (int i = 0; i < columns.GetSize(); ++i)
            if (columns[i] != nullptr) columns[i]->SetSeismicIntensity(intensity);
    }
}

void RbStructure::LoadVersion1(CArchive& ar, WORD version)
{
    m_pOptions->Load(ar, version);
    m_mapAxisNode.Load(ar, version);
    m_supportReactions.Load(ar, version);
    ar >> m_nBase >> m_bOk >> m_bTallBuilding >> m_nStructType;
    m_arSections.DeleteAll();
    m_arStories.DeleteAll();
    LoadValues(ar, version, m_arGridLines, kMinGridBytes);
    LoadValues(ar, version, m_arGeneralGrids, kMinGridBytes);

    LoadOwnedPointers(ar, version, m_arSections, kMinSectionBytes);
    // Each story knows the building before it loads, so that its members reach it.
    LoadOwnedPointers(ar, version, m_arStories, kMinStoryBytes, [this] { return new RbStory(this); });
    LoadValues(ar, version, m_arFrameSectionAssigns, kMinAssignBytes);
    LoadValues(ar, version, m_arPointCoordinates, kMinPointBytes);
}
