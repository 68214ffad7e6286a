/*
 * Keeps two arrays of owned groups and two lists of case names, and archives them in that fixed
 * order. Load builds a whole second store and then hands its contents over, so the live one is
 * cleared only after the last read.
 */
#include "model/structure/CSupportReactionStore.h"

#include "model/kit/OwnedPointerArchive.h"

void CSupportReactionStore::Clear()
{
    DeleteOwnedPointers(m_arComboGroups);
    DeleteOwnedPointers(m_arLoadCaseGroups);
    m_arDeadLoadCases.RemoveAll();
    m_arLiveLoadCases.RemoveAll();
}

void CSupportReactionStore::Save(CArchive& ar) const
{
    SaveOwnedPointers(ar, m_arComboGroups);
    SaveOwnedPointers(ar, m_arLoadCaseGroups);
    SaveNames(ar, m_arDeadLoadCases);
    SaveNames(ar, m_arLiveLoadCases);
}

void CSupportReactionStore::Load(CArchive& ar, WORD version)
{
    LoadVersion1(ar, version);
}

// Everything is read into a scratch store first, so that a damaged archive cannot leave a mixture of
// old and new reactions behind.
void CSupportReactionStore::LoadVersion1(CArchive& ar, WORD version)
{
    // On a throw its destructor deletes the groups already loaded into it.
    CSupportReactionStore loaded;
    LoadOwnedPointers(ar, version, loaded.m_arComboGroups, CSupportReactionGroup::kMinArchiveBytes);
    LoadOwnedPointers(ar, version, loaded.m_arLoadCaseGroups, CSupportReactionGroup::kMinArchiveBytes);
    LoadNames(ar, loaded.m_arDeadLoadCases);
    LoadNames(ar, loaded.m_arLiveLoadCases);

    Clear();
    // Groups must change owner, since the scratch store deletes what it still holds when it goes
    // out of scope; the names are values and are copied.
    TakeOwnedPointers(m_arComboGroups, loaded.m_arComboGroups);
    TakeOwnedPointers(m_arLoadCaseGroups, loaded.m_arLoadCaseGroups);
    m_arDeadLoadCases.Copy(loaded.m_arDeadLoadCases);
    m_arLiveLoadCases.Copy(loaded.m_arLiveLoadCases);
}

void CSupportReactionStore::SaveNames(CArchive& ar, const CQuilArray<CString, CString>& names)
{
    ar << names.GetSize();
    for (int i = 0; i < names.GetSize(); ++i)
        ar << names[i];
}

void CSupportReactionStore::LoadNames(CArchive& ar, CQuilArray<CString, CString>& names)
{
    const int kMinTextBytes = 1;
    int count = ar.ReadArrayCount(kMinTextBytes);
    names.RemoveAll();
    // Sized up front so that each name is read straight into its element.
    names.SetSize(count);
    for (int i = 0; i < count; ++i)
        ar >> names[i];
}
