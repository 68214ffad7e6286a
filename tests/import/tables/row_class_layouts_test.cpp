// Every row class against its layout: the table it names, a table of its layout read whole, and
// a table that lacks one of its columns refused with a database error.
#include "import/db/CADODataBase.h"
#include "import/db/CADOException.h"
#include "import/tables/EtabsTableLayouts.h"
#include "import/tables/CAreaAssignmentsSummarySet.h"
#include "import/tables/CAutoSeismicSet.h"
#include "import/tables/CBeamConnectivitySet.h"
#include "import/tables/CBeamDesignForcesSet.h"
#include "import/tables/CBeamSummarySet.h"
#include "import/tables/CColumnBraceConnectivitySet.h"
#include "import/tables/CColumnForcesSet.h"
#include "import/tables/CColumnSummarySet.h"
#include "import/tables/CConcreteBeamPropertiesSet.h"
#include "import/tables/CConcreteColumnPropertiesSet.h"
#include "import/tables/CControlParametersSet.h"
#include "import/tables/CCoordinateSystemsSet.h"
#include "import/tables/CFrameAssignmentsSummarySet.h"
#include "import/tables/CFrameAutoMeshSet.h"
#include "import/tables/CFrameDesignOverwritesOldSet.h"
#include "import/tables/CFrameDesignOverwritesSet.h"
#include "import/tables/CFrameDistributedLoadsSet.h"
#include "import/tables/CFrameLocalAxesSet.h"
#include "import/tables/CFrameOffsetAssignmentsSet.h"
#include "import/tables/CFramePointLoadsSet.h"
#include "import/tables/CFrameReleaseAssignmentsSet.h"
#include "import/tables/CFrameSectionAssignmentsSet.h"
#include "import/tables/CFrameSectionPropertiesSet.h"
#include "import/tables/CGeneralGridsSet.h"
#include "import/tables/CGeneralStructuralInfoSet.h"
#include "import/tables/CGridLinesSet.h"
#include "import/tables/CJointsSet.h"
#include "import/tables/CLoadCombinationsSet.h"
#include "import/tables/CMaterialPropertiesSet.h"
#include "import/tables/CPierOverwritesSet.h"
#include "import/tables/CPointCoordinatesSet.h"
#include "import/tables/CRSFunctionSet.h"
#include "import/tables/CShearWallPreferencesSet.h"
#include "import/tables/CShellSectionPropertiesSet.h"
#include "import/tables/CSpandrelFlexureDataSet.h"
#include "import/tables/CSpandrelOverwritesSet.h"
#include "import/tables/CSpandrelSectionPropertiesSet.h"
#include "import/tables/CSpandrelShearDataSet.h"
#include "import/tables/CStaticLoadCasesSet.h"
#include "import/tables/CStoryDataSet.h"
#include "import/tables/CStoryElevationSet.h"
#include "import/tables/CStoryNameSet.h"
#include "import/tables/CSupportReactionsSet.h"
#include "import/tables/CSymmReinfPierDataSet.h"
#include "import/tables/CWallAssignsSet.h"
#include "import/tables/CWallConnectivitySet.h"
#include "tests/support/ExportFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Checks the row classes against the list of table layouts, so that a class and its layout cannot
// drift apart unnoticed. The test walks the layouts, finds the factory for each named row class in
// a map, and builds a small database that has the columns of the layout. The class must name the
// layout's table and open on it, or on the query that QueryOf supplies. For a stored table a
// second database, short of one column, must then be refused. Each recordset is made over a
// database that the test has already opened.
typedef std::function<std::unique_ptr<CTableRecordset>(CADODataBase*)> RowClassFactory;

// The keys must equal the layouts' rowClass texts exactly, as they are looked up by that text. A
// layout with a new row class needs an entry here, or the test stops at it; an entry that no
// layout names is never used. CColumnBraceConnectivitySet stands here twice because its first
// constructor argument differs: 1 under the plain key, 0 under the key ending in ":Brace".
const std::map<std::string, RowClassFactory> kRowClasses = {
    {"CAreaAssignmentsSummarySet", [](CADODataBase* db) -> std::unique_ptr<CTableRecordset> { return std::unique_ptr<CTableRecordset>(new CAreaAssignmentsSummarySet(db)); }},
    {"CAutoSeismicSet", [](CADODataBase* db) -> std::unique_ptr<CTableRecordset> { return std::unique_ptr<CTableRecordset>(new CAutoSeismicSet(db)); }},
    {"CBeamConnectivitySet", [](CADODataBase* db) -> std::unique_ptr<CTableRecordset> { return std::unique_ptr<CTableRecordset>(new CBeamConnectivitySet(db)); }},
    {"CBeamDesignForcesSet", [](CADODataBase* db) -> std::unique_ptr<CTableRecordset> { return std::unique_ptr<CTableRecordset>(new CBeamDesignForcesSet(db)); }},
    {"CBeamSummarySet", [](CADODataBase* db) -> std::unique_ptr<CTableRecordset> { return std::unique_ptr<CTableRecordset>(new CBeamSummarySet(db)); }},
    {"CColumnForcesSet", [](CADODataBase* db) -> std::unique_ptr<CTableRecordset> { return std::unique_ptr<CTableRecordset>(new CColumnForcesSet(db)); }},
    {"CColumnSummarySet", [](CADODataBase* db) -> std::unique_ptr<CTableRecordset> { return std::unique_ptr<CTableRecordset>(new CColumnSummarySet(db)); }},
    {"CConcreteBeamPropertiesSet", [](CADODataBase* db) -> std::unique_ptr<CTableRecordset> { return std::unique_ptr<CTableRecordset>(new CConcreteBeamPropertiesSet(db)); }},
    {"CConcreteColumnPropertiesSet", [](CADODataBase* db) -> std::unique_ptr<CTableRecordset> { return std::unique_ptr<CTableRecordset>(new CConcreteColumnPropertiesSet(db)); }},
    {"CControlParametersSet", [](CADODataBase* db) -> std::unique_ptr<CTableRecordset> { return std::unique_ptr<CTableRecordset>(new CControlParametersSet(db)); }},
    {"CCoordinateSystemsSet", [](CADODataBase* db) -> std::unique_ptr<CTableRecordset> { return std::unique_ptr<CTableRecordset>(new CCoordinateSystemsSet(db)); }},
    {"CFrameAssignmentsSummarySet", [](CADODataBase* db) -> std::unique_ptr<CTableRecordset> { return std::unique_ptr<CTableRecordset>(new CFrameAssignmentsSummarySet(db)); }},
    {"CFrameAutoMeshSet", [](CADODataBase* db) -> std::unique_ptr<CTableRecordset> { return std::unique_ptr<CTableRecordset>(new CFrameAutoMeshSet(db)); }},
    {"CFrameDesignOverwritesOldSet", [](CADODataBase* db) -> std::unique_ptr<CTableRecordset> { return std::unique_ptr<CTableRecordset>(new CFrameDesignOverwritesOldSet(db)); }},
    {"CFrameDesignOverwritesSet", [](CADODataBase* db) -> std::unique_ptr<CTableRecordset> { return std::unique_ptr<CTableRecordset>(new CFrameDesignOverwritesSet(db)); }},
    {"CFrameDistributedLoadsSet", [](CADODataBase* db) -> std::unique_ptr<CTableRecordset> { return std::unique_ptr<CTableRecordset>(new CFrameDistributedLoadsSet(db)); }},
    {"CFrameLocalAxesSet", [](CADODataBase* db) -> std::unique_ptr<CTableRecordset> { return std::unique_ptr<CTableRecordset>(new CFrameLocalAxesSet(db)); }},
    {"CFrameOffsetAssignmentsSet", [](CADODataBase* db) -> std::unique_ptr<CTableRecordset> { return std::unique_ptr<CTableRecordset>(new CFrameOffsetAssignmentsSet(db)); }},
    {"CFramePointLoadsSet", [](CADODataBase* db) -> std::unique_ptr<CTableRecordset> { return std::unique_ptr<CTableRecordset>(new CFramePointLoadsSet(db)); }},
    {"CFrameReleaseAssignmentsSet", [](CADODataBase* db) -> std::unique_ptr<CTableRecordset> { return std::unique_ptr<CTableRecordset>(new CFrameReleaseAssignmentsSet(db)); }},
    {"CFrameSectionAssignmentsSet", [](CADODataBase* db) -> std::unique_ptr<CTableRecordset> { return std::unique_ptr<CTableRecordset>(new CFrameSectionAssignmentsSet(db)); }},
    {"CFrameSectionPropertiesSet", [](CADODataBase* db) -> std::unique_ptr<CTableRecordset> { return std::unique_ptr<CTableRecordset>(new CFrameSectionPropertiesSet(db)); }},
    {"CGeneralGridsSet", [](CADODataBase* db) -> std::unique_ptr<CTableRecordset> { return std::unique_ptr<CTableRecordset>(new CGeneralGridsSet(db)); }},
    {"CGeneralStructuralInfoSet", [](CADODataBase* db) -> std::unique_ptr<CTableRecordset> { return std::unique_ptr<CTableRecordset>(new CGeneralStructuralInfoSet(db)); }},
    {"CGridLinesSet", [](CADODataBase* db) -> std::unique_ptr<CTableRecordset> { return std::unique_ptr<CTableRecordset>(new CGridLinesSet(db)); }},
    {"CJointsSet", [](CADODataBase* db) -> std::unique_ptr<CTableRecordset> { return std::unique_ptr<CTableRecordset>(new CJointsSet(db)); }},
    {"CLoadCombinationsSet", [](CADODataBase* db) -> std::unique_ptr<CTableRecordset> { return std::unique_ptr<CTableRecordset>(new CLoadCombinationsSet(db)); }},
    {"CMaterialPropertiesSet", [](CADODataBase* db) -> std::unique_ptr<CTableRecordset> { return std::unique_ptr<CTableRecordset>(new CMaterialPropertiesSet(db)); }},
    {"CPierOverwritesSet", [](CADODataBase* db) -> std::unique_ptr<CTableRecordset> { return std::unique_ptr<CTableRecordset>(new CPierOverwritesSet(db)); }},
    {"CPointCoordinatesSet", [](CADODataBase* db) -> std::unique_ptr<CTableRecordset> { return std::unique_ptr<CTableRecordset>(new CPointCoordinatesSet(db)); }},
    {"CRSFunctionSet", [](CADODataBase* db) -> std::unique_ptr<CTableRecordset> { return std::unique_ptr<CTableRecordset>(new CRSFunctionSet(db)); }},
    {"CShearWallPreferencesSet", [](CADODataBase* db) -> std::unique_ptr<CTableRecordset> { return std::unique_ptr<CTableRecordset>(new CShearWallPreferencesSet(db)); }},
    {"CShellSectionPropertiesSet", [](CADODataBase* db) -> std::unique_ptr<CTableRecordset> { return std::unique_ptr<CTableRecordset>(new CShellSectionPropertiesSet(db)); }},
    {"CSpandrelFlexureDataSet", [](CADODataBase* db) -> std::unique_ptr<CTableRecordset> { return std::unique_ptr<CTableRecordset>(new CSpandrelFlexureDataSet(db)); }},
    {"CSpandrelOverwritesSet", [](CADODataBase* db) -> std::unique_ptr<CTableRecordset> { return std::unique_ptr<CTableRecordset>(new CSpandrelOverwritesSet(db)); }},
    {"CSpandrelSectionPropertiesSet", [](CADODataBase* db) -> std::unique_ptr<CTableRecordset> { return std::unique_ptr<CTableRecordset>(new CSpandrelSectionPropertiesSet(db)); }},
    {"CSpandrelShearDataSet", [](CADODataBase* db) -> std::unique_ptr<CTableRecordset> { return std::unique_ptr<CTableRecordset>(new CSpandrelShearDataSet(db)); }},
    {"CStaticLoadCasesSet", [](CADODataBase* db) -> std::unique_ptr<CTableRecordset> { return std::unique_ptr<CTableRecordset>(new CStaticLoadCasesSet(db)); }},
    {"CStoryDataSet", [](CADODataBase* db) -> std::unique_ptr<CTableRecordset> { return std::unique_ptr<CTableRecordset>(new CStoryDataSet(db)); }},
    {"CStoryElevationSet", [](CADODataBase* db) -> std::unique_ptr<CTableRecordset> { return std::unique_ptr<CTableRecordset>(new CStoryElevationSet(db)); }},
    {"CStoryNameSet", [](CADODataBase* db) -> std::unique_ptr<CTableRecordset> { return std::unique_ptr<CTableRecordset>(new CStoryNameSet(db)); }},
    {"CSupportReactionsSet", [](CADODataBase* db) -> std::unique_ptr<CTableRecordset> { return std::unique_ptr<CTableRecordset>(new CSupportReactionsSet(db)); }},
    {"CSymmReinfPierDataSet", [](CADODataBase* db) -> std::unique_ptr<CTableRecordset> { return std::unique_ptr<CTableRecordset>(new CSymmReinfPierDataSet(db)); }},
    {"CWallAssignsSet", [](CADODataBase* db) -> std::unique_ptr<CTableRecordset> { return std::unique_ptr<CTableRecordset>(new CWallAssignsSet(db)); }},
    {"CWallConnectivitySet", [](CADODataBase* db) -> std::unique_ptr<CTableRecordset> { return std::unique_ptr<CTableRecordset>(new CWallConnectivitySet(db)); }},
    {"CColumnBraceConnectivitySet", [](CADODataBase* db) -> std::unique_ptr<CTableRecordset> { return std::unique_ptr<CTableRecordset>(new CColumnBraceConnectivitySet(1, db)); }},
    {"CColumnBraceConnectivitySet:Brace", [](CADODataBase* db) -> std::unique_ptr<CTableRecordset> { return std::unique_ptr<CTableRecordset>(new CColumnBraceConnectivitySet(0, db)); }},
};

// A layout's query: the bare table, or for a query-only class a query that yields its columns.
CString QueryOf(const CTableLayout& layout)
{
    // The class reads one row per story and beam with the largest absolute V2, under the name
    // max_v2. For example, rows of one beam with V2 of -30 and 20 come out as one row with 30. The
    // alias matters, since the bare table has no column of that name.
    if (std::string(layout.rowClass) == "CBeamDesignForcesSet")
        return "SELECT Story,Beam,MAX(abs(V2)) As max_v2 FROM [Beam Design Forces] GROUP BY story,Beam";
    // Line is renamed to Name in the query, because Frame Section Assignments supplies the names
    // under a different column title. This query is why the test adds that table to the first
    // database of every layout.
    if (std::string(layout.rowClass) == "CStoryNameSet") return "SELECT Story, Line AS Name FROM [Frame Section Assignments]";
    // The brackets are needed because table names such as Story Data contain blanks.
    return CString("[") + layout.table + "]";
}

// One test loops over all the layouts, so a failed ASSERT leaves the layouts after it unchecked,
// while a failed EXPECT lets the loop go on to the next one.
TEST(RowClassLayouts, EveryRowClassReadsATableOfItsLayoutAndRefusesOneThatLacksAColumn)
{
    for (const CTableLayout& layout : EtabsTableLayouts()) {
        // A layout with an empty rowClass has no class to be compared with.
        if (!layout.rowClass[0]) continue;
        // Adds the class name to every failure reported in this pass; without it a message from
        // the loop would not tell which layout it belongs to.
        SCOPED_TRACE(layout.rowClass);
        auto factory = kRowClasses.find(layout.rowClass);
        // Fatal, because factory is dereferenced below and end() must not be.
        ASSERT_NE(factory, kRowClasses.end()) << "no test factory";
        // Made anew in each pass, so a table written for one layout cannot help the next one to
        // open.
        ExportFixture fx;
        // A stored layout gets a table built from its own columns. A query-only class has no table
        // of its own, so the table that the grouped query reads is written instead. Row({}) names
        // no column and leaves the values to the fixture.
        if (layout.stored)
            fx.TableAs(layout.rowClass).Row({});
        else
            fx.Table("Beam Design Forces").Row({});
        // Written for every layout, though only the CStoryNameSet query depends on it; the other
        // layouts do not need it.
        fx.Table("Frame Section Assignments").Row({});
        CADODataBase db;
        // The script is taken from the fixture here, so the rows have to be complete by now. A
        // database that does not open would make the checks below meaningless, hence ASSERT.
        ASSERT_TRUE(db.OpenFromScript(fx.Script().c_str()));
        // Declared after db, so it is destroyed first and the database outlives the recordset that
        // was given its address.
        std::unique_ptr<CTableRecordset> set = factory->second(&db);
        // Ties the class to its layout: for a layout whose table is Story Data the class must
        // answer [Story Data]. A layout without a table name expects an empty text, which means
        // that the class has no default and must be opened with a query.
        EXPECT_EQ(set->GetDefaultSQL(), layout.table[0] ? CString("[") + layout.table + "]" : CString());
        // The query is passed explicitly, so stored and query-only classes take the same path
        // here. The call without a query is used further down, for stored layouts only.
        EXPECT_TRUE(set->Open(QueryOf(layout)));
        // The columns of a query-only class come from its query, so there is no table of its own
        // from which to drop one.
        if (!layout.stored) continue;

        // A second fixture and a second database, because the first ones already hold the whole
        // table under the same name.
        ExportFixture lacking;
        // The last column of the layout is the one left out, so a class that checked only its
        // first columns would be caught. The other columns are not tried one by one. back()
        // requires that a stored layout lists at least one column.
        lacking.TableAs(layout.rowClass).Drop(layout.columns.back().name).Row({});
        CADODataBase db2;
        // The database itself must open even with the column missing; the refusal is expected from
        // the recordset and not from here.
        ASSERT_TRUE(db2.OpenFromScript(lacking.Script().c_str()));
        // Built outside EXPECT_THROW, so constructing the recordset has to succeed, and only Open
        // may refuse the table.
        std::unique_ptr<CTableRecordset> refused = factory->second(&db2);
        // Open without a query uses the class's default, which was compared with the layout above.
        // Returning false or throwing another type fails the check: a missing column has to arrive
        // as a CADOException, the type that callers can catch for database errors.
        EXPECT_THROW(refused->Open(), CADOException);
    }
}

}  // namespace
