// CSupportReactionStore: the support reactions of the analysis, grouped by support point, for load
// combinations and for dead and live load cases, with the names of those cases. The structure holds
// one store; the support-reaction import fills it and the host reads its groups and records directly.
#pragma once

#include "model/kit/CQuilArray.h"
#include "model/structure/CSupportReactionGroup.h"
#include "platform/CArray.h"
#include "platform/CString.h"
#include "platform/Types.h"

class CADODataBase;
class CArchive;

class CSupportReactionStore
{
public:
    CSupportReactionStore() {}
    CSupportReactionStore(const CSupportReactionStore&) = delete;
    CSupportReactionStore& operator=(const CSupportReactionStore&) = delete;
    virtual ~CSupportReactionStore() { Clear(); }

    // Both group arrays, then both name lists, each behind a 4-byte count; the same for every version.
    virtual void Save(CArchive& ar) const;
    // Replaces the whole contents. A short or damaged archive throws CArchiveException and leaves the
    // store as it was.
    virtual void Load(CArchive& ar, WORD version);

    // Deletes every group with its records and empties all four arrays.
    void Clear();

    // Import (CSupportReactionStoreImport.cpp)
    // Fills the store from the export's load cases, load combinations, support reactions and point
    // coordinates, lengths times lengthCode (mm per database unit), forces times forceCode (N per
    // database unit). 0 when reactions were read; 1 when no reaction of a load combination was
    // found, 2 when none of a dead or live load case was; after 1 and 2 the store is empty. It does
    // not empty the store first. A table that the export holds but that cannot be read whole
    // raises its CADOException (which ends the import) with the store emptied: a partial set
    // never passes as whole.
    int ReadSupportReactions(CADODataBase* pDatabase, int lengthCode, int forceCode);

    CArray<CSupportReactionGroup*, CSupportReactionGroup*> m_arComboGroups;      // owned
    CArray<CSupportReactionGroup*, CSupportReactionGroup*> m_arLoadCaseGroups;   // owned
    CQuilArray<CString, CString> m_arDeadLoadCases;   // each name once
    CQuilArray<CString, CString> m_arLiveLoadCases;

private:
    // ReadSupportReactions without the emptying on a database error.
    int ReadReactionTables(CADODataBase* pDatabase, int lengthCode, int forceCode);
    void LoadVersion1(CArchive& ar, WORD version);
    static void SaveNames(CArchive& ar, const CQuilArray<CString, CString>& names);
    static void LoadNames(CArchive& ar, CQuilArray<CString, CString>& names);
};
