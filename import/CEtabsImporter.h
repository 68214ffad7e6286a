// CEtabsImporter: the working object of one import of an ETABS export into a data object. It reads
// the model tables (ReadModel), the design results and the ".$et" preferences, and keeps between
// the steps the member templates and records that later steps match against, the database's units
// and the host's notification sink. RbDataObj::ReadData builds it on its stack and lets it go.
#pragma once

#include "import/CDesignImportLists.h"
#include "import/CModelImportContext.h"
#include "import/CSpandrelFlexureResult.h"
#include "import/CSpandrelShearResult.h"
#include "import/ModelTableSteps.h"
#include "model/kit/CMyArray.h"
#include "model/kit/CQuilArray.h"
#include "model/structure/CPierReinfResult.h"
#include "model/structure/tagStoryLevelData.h"
#include "platform/CArray.h"
#include "platform/CString.h"
#include "platform/CStringArray.h"
#include "platform/Types.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

class CADODataBase;
class CAreaAssignmentsSummarySet;
class CNotification;
class CSectionRecord;
class CSkippedRows;
class RbBeamSpan;
class RbColumn;
class RbDataObj;
class RbSpandrel;
class RbStory;
class RbWall;

class CEtabsImporter
{
public:
    // owner: the data object being filled; it must outlive the importer. Every array empty, both
    // unit codes 1, the centimetre factor 1.0, the grade switch 0, no notification.
    explicit CEtabsImporter(RbDataObj* owner);
    CEtabsImporter(const CEtabsImporter&) = delete;
    CEtabsImporter& operator=(const CEtabsImporter&) = delete;
    // The owning arrays delete their elements.
    virtual ~CEtabsImporter();

    // The host's sink, a copy of the structure's pointer; null means no reports. Not owned.
    void setNotification(CNotification* notification) { m_pNotification = notification; }

    // Readers
    // The model tables of <folder>/<modelName>.mdb into the owner: 1 when every step ran, 0 when the
    // import stopped (it has said why, except after the user's own Yes); what was read stays. After
    // a 1 the database stays open for ReadDesignResults (until it runs, ResetImporter or the end).
    int ReadModel(const char* folder, const char* modelName);
    // The design results of <folder>/<modelName>.mdb into the members: 1 when every step ran, 0 when
    // the database did not open or a step raised an error (shown as ReadModel shows it), which ends
    // the import. The database that ReadModel opened for the same file serves, so that the model
    // and its design results come from one opening (one version of an SQLite export); it is
    // closed here. Without one, the file is opened.
    int ReadDesignResults(const char* folder, const char* modelName);
    // The ground story of <folder>/<modelName>.$et into the options: 0 when the file does not open
    // or cannot be read, else 1; no message. The import ignores the result.
    int ReadEtPreferences(const char* folder, const char* modelName);
    // The span's test points replaced by one record per station: the station, then value i of each
    // of the five kinds (top, bottom, longitudinal torsion, transverse torsion, shear).
    static void StoreBeamTestPoints(RbBeamSpan* span, const CArray<int, int>& stations,
                                    const CArray<double, double> values[5]);

    // Story roles (ground, transfer and tall-building items of the general structural information)
    // Reads the roles, sets the structure type (1 with a transfer story among the levels, 2
    // without) and puts the top story of the strengthened zone into out by the tall-building rule
    // (tall not 0) or the standard rule; out is left as it is when the rule finds no story. 1.
    int ReadStoryRoles(CADODataBase* pDatabase, int tall, CString* out);
    // Unless the answer is "yes" (any case), clears the structure's tall-building check when more
    // than 28 m or ten or more stories stand above the ground story, or when the ground story is
    // no story of the building. Always 1.
    int CheckTallBuilding(CString groundStory, CString tallBuilding);
    // The zone rules over the story levels in height order; out unchanged when no story fits. 1.
    int GetReinforceTopStoryTall(CString groundStory, CString transferStory, CString* out);
    int GetReinforceTopStory(CString groundStory, CString transferStory, CString* out);
    // The elevation (mm) of the first story level named so, ignoring case; 0.0 when none is.
    double GetStoryElevation(CString name) const;
    // The highest level (at least 0) above the top of the ground story's level record; the record
    // counts as 0 high at elevation 0 when no level bears the name exactly.
    double GetHeightAboveGround(CString groundStory) const;
    // 1 when a story level bears exactly this name.
    int HasStoryLevel(CString name) const;

    // Seismic grades and sections of the walls already in the stories
    // The pier overwrite grades, then the shear-wall preference grade for every wall still
    // without one (or with "ProgCalc").
    void ReadPierSeisGrades(CADODataBase* pDatabase);
    // The wall section names of "[Wall/Slab/Deck/Opening Assigns]".
    void ReadWallSections(CADODataBase* pDatabase);

    // The member templates, shell sections and per-import records go, the length code is 1 again
    // and the grade switch 0; the brace templates, materials, spandrel pieces and force code stay.
    void ResetImporter();

    // Checks
    // TRUE when the five tables every import needs are present, the database still open. At the
    // first missing one: a box naming it (while the boxes are on), the database closed, FALSE.
    BOOL CheckRequiredTables(CADODataBase* pDatabase);
    // The version text's three dot-separated parts, each read as atoi reads it (a missing part is
    // 0), compared in order with major, minor and patch.
    static bool IsVersionAtLeast(CString version, int major, int minor, int patch);
    // The ETABS version text of the export imported last (process-wide).
    static CString GetEtabsVersion();

    // Array utilities
    // Orders the story-level records from the lowest elevation up, the order the story roles read
    // as height order; records of one elevation by name (a shorter name first, then by bytes).
    static void SortStoryLevels(CArray<tagStoryLevelData, const tagStoryLevelData&>* levels);
    // Deletes and removes the elements at the listed indices, each index once, from the highest
    // down so that the others stay valid; an index outside the array is passed over. Nothing
    // happens for an empty list or one with more indices than the array has elements. The list
    // is emptied when elements were removed.
    template <class T>
    static void DeleteAtIndices(CMyArray<T*, T*>* array, CArray<int, int>* indices);

    // What the wall step leaves for the design steps: the spandrel pieces (see m_arSpandrelPieces)
    // and one placeholder per wall area in each list, in the order of the areas.
    const CQuilArray<RbSpandrel*, RbSpandrel*>& GetSpandrelPieces() const { return m_arSpandrelPieces; }
    const CArray<CPierReinfResult, const CPierReinfResult&>& GetPierPieces() const { return m_arPierPieces; }
    const CArray<CSpandrelFlexureResult, const CSpandrelFlexureResult&>& GetFlexurePieces() const
    {
        return m_arFlexurePieces;
    }
    const CArray<CSpandrelShearResult, const CSpandrelShearResult&>& GetShearPieces() const { return m_arShearPieces; }

    // Units of the database, as the control parameters set them
    WORD GetLengthCode() const { return m_wLengthCode; }   // mm per database length unit
    WORD GetForceCode() const { return m_wForceCode; }     // N per database force unit

private:
    // The one exception frame of the readers over db: the steps' result with the field-read
    // warnings, or 0 when a step raised. A database error (a table that cannot be read whole among
    // them) or any other failure is shown in the database-error box; a user exception has been
    // told already; running out of memory gets the framework's report. The import then ends.
    int RunReadSteps(CADODataBase& db, const std::function<int()>& steps);
    // The connection text of <folder>/<modelName>.mdb, as both readers open it.
    static CString ExportConnectionText(const char* folder, const char* modelName);
    // The frame of ReadModel, inside its exception frame.
    int ReadModelSteps(CADODataBase& db, const char* folder, const char* modelName);
    // Step 1: program, version, units and merge tolerance; 0 refuses the export.
    int ReadControlParameters(CADODataBase& db);
    int ApplyUnits(const CString& version, const CString& units);
    // Step 2: the support reactions, and the user's choice when they are incomplete; 0 stops.
    int ReadSupportReactionsStep(CADODataBase& db);
    // Step 3: the stories and the story-level records.
    void ReadStories(CADODataBase& db);
    void NumberStories();

    // The steps that the model import runs after the stories (grids, sections, members, walls,
    // loads, design values, late tables). Each returns 0 when it ends the import.
    int ReadGridSystems(CADODataBase& db);
    int ReadLoadCasesAndSections(CADODataBase& db);
    int ReadPointsAndFrameMembers(CADODataBase& db);
    int ReadWallsAndSpandrelPieces(CADODataBase& db);
    // Steps 15 to 18 one by one.
    void ReadStoryRolesStep(CADODataBase& db);
    void ReadWallAreas(CADODataBase& db);
    void PlaceWallArea(const CAreaAssignmentsSummarySet& row, CSkippedRows& skipped);
    void AddWallPlaceholders(RbStory* story, const CAreaAssignmentsSummarySet& row, const RbWall& wall);
    void ReadSpandrelSections(CADODataBase& db);
    int ReadMeshAxesAndLoads(CADODataBase& db);
    int ReadPierAndSpandrelDesign(CADODataBase& db);
    int ReadLateTables(CADODataBase& db);
    // Step 27: spandrels joined and given their messages, wall end points ordered, wall sections,
    // the walls of the reinforcement brief with their pier messages.
    void FinishSpandrelsAndWalls(CADODataBase& db);

    // Design results (CEtabsImporterDesignResults.cpp), in the order ReadDesignResults runs them.
    // A row naming a story or member the model lacks is skipped with a warning to the sink.
    void ReadDesignResultSteps(CADODataBase& db);
    // The number of distinct columns that received results.
    int ReadColumnDesign(CADODataBase& db);
    // Compares the concrete columns with the columns met, then sets reinforcement values 0 to 2 of
    // every column from its station records.
    void SetColumnTotals(int columnsMet);
    void ReadFrameOverwrites(CADODataBase& db);
    void ReadBeamDesign(CADODataBase& db);
    void ReadSpandrelSeisGrades(CADODataBase& db);
    // Non-prismatic beams (CEtabsImporterNonprismatic.cpp): flagged and set apart in every story.
    void FindNonprismaticBeams(CADODataBase& db);

    // What the model steps work with over db: the owner's structure, the sink and the units.
    CModelImportContext StepContext(CADODataBase& db) const;
    void DeleteLoadCases();

    // Notification, each call only with a sink
    void Notify(const char* text) const;
    // A report for the summary, of the class its kind has.
    void Report(ReportClass kind, const char* text) const;
    void NotifyReadingTable(const char* bracketedName) const;
    void BeginProgress(int steps) const;
    void StepProgress() const;
    void EndProgress() const;
    // One warning for each field that db's row classes could not read and that this import has
    // not reported yet (table, column and stored type).
    void ReportFieldReadFailures(const CADODataBase& db);

    RbDataObj* m_pOwner;
    CMyArray<RbColumn*, RbColumn*> m_arColumnTemplates;      // one per column connectivity row
    CMyArray<RbColumn*, RbColumn*> m_arBraceTemplates;       // one per brace connectivity row
    CMyArray<RbBeamSpan*, RbBeamSpan*> m_arBeamTemplates;    // one per beam connectivity row
    CMyArray<RbWall*, RbWall*> m_arWallTemplates;            // one per wall connectivity row
    // The spandrel pieces of the wall areas, until the spandrel steps hand them to their stories
    // (a step that deletes a piece takes it out of this list). A piece that no story holds when
    // the importer goes is deleted with it.
    CQuilArray<RbSpandrel*, RbSpandrel*> m_arSpandrelPieces;
    int m_nGradeSwitch;   // while 0 the import sets the options' seismic grade byte
    CArray<tagMaterialData, const tagMaterialData&> m_arMaterials;   // one per material row
    CArray<tagWallConnectivityData, const tagWallConnectivityData&> m_arWallConnectivity;
    // The spandrel results and design messages of the pier and spandrel design steps.
    CDesignImportLists m_designLists;
    CMyArray<CSectionRecord*, CSectionRecord*> m_arShellSections;
    WORD m_wLengthCode;
    WORD m_wForceCode;
    float m_fCentimetreFactor;   // set with the length unit; read by nothing
    CStringArray m_arMaterialNames;
    CNotification* m_pNotification;
    std::unique_ptr<CADODataBase> m_pExport;  // opened by ReadModel, kept for ReadDesignResults
    // Working lists of one model import: the load cases (owned, freed when ReadModel ends) and the
    // point and end-node look-ups of the frame steps.
    CArray<tagLoadCaseData*, tagLoadCaseData*> m_arLoadCases;
    CFrameImportLists m_frameLists;
    // One placeholder per wall area of the wall step, pieces of spandrels included, for the pier
    // and spandrel design steps: story, area name and label ("*" for none).
    CArray<CPierReinfResult, const CPierReinfResult&> m_arPierPieces;
    CArray<CSpandrelFlexureResult, const CSpandrelFlexureResult&> m_arFlexurePieces;
    CArray<CSpandrelShearResult, const CSpandrelShearResult&> m_arShearPieces;
    // The field-read warnings already given, so that the readers of one import give each once.
    std::set<std::string> m_reportedFieldFailures;

    // The Data of the "Ground Story", "Transfer Story" and "Tall Building" items into roles[0..2]
    // (a later row overwrites an earlier one); the warning when the table is missing or empty.
    void ReadRoleTexts(CADODataBase* pDatabase, CString (&roles)[3]) const;
    // ReadStoryRoles over roles already read.
    int StoryRolesOf(const CString (&roles)[3], int tall, CString* out);
    // levels = the structure's story levels in height order (the lowest first).
    void LevelsInHeightOrder(CArray<tagStoryLevelData, const tagStoryLevelData&>& levels) const;
    void DeleteUnplacedSpandrelPieces();
};

template <class T>
void CEtabsImporter::DeleteAtIndices(CMyArray<T*, T*>* array, CArray<int, int>* indices)
{
    if (array == nullptr || indices == nullptr)
        return;
    const int size = array->GetSize();
    if (indices->GetSize() == 0 || indices->GetSize() > size)
        return;
    // A repeated index would delete one element twice and then a neighbour in its place.
    std::vector<int> order(indices->GetData(), indices->GetData() + indices->GetSize());
    std::sort(order.begin(), order.end(), [](int a, int b) { return a > b; });
    order.erase(std::unique(order.begin(), order.end()), order.end());
    for (int index : order) {
        if (index < 0 || index >= array->GetSize())
            continue;
        T* element = array->GetAt(index);
        array->RemoveAt(index);
        delete element;
    }
    indices->RemoveAll();
}
