// The readers of the model import's geometry and frame tables: coordinate systems and grids, load
// cases, materials and sections, points, member templates and frame members. ReadModel runs them in
// this order over one open database; each reports its tables to the context's sink, skips a missing
// optional table with its warning, and lets database errors (CADOException) and the user exception
// of a required or strict table through to ReadModel, which ends the import on them.
#pragma once

#include "import/CModelImportContext.h"
#include "import/tagLoadCaseData.h"
#include "import/tagMaterialData.h"
#include "import/tagWallConnectivityData.h"
#include "model/kit/CMyArray.h"
#include "platform/CArray.h"
#include "platform/CStringArray.h"

#include <unordered_map>
#include <string>

class CSectionRecord;
class RbBeamSpan;
class RbColumn;
class RbWall;

// Coordinate systems and grids
// "[Coordinate Systems]" and "[Grid Lines]": the grid lines placed with the origin and rotation of
// their system, into m_arGridLines.
void ReadGridLines(const CModelImportContext& context);
// "[General Grids]" into m_arGeneralGrids, grid i being row i.
void ReadGeneralGrids(const CModelImportContext& context);

// Load cases, materials and sections
// "[Static Load Cases]": one new record per row appended to cases (the caller owns them).
void ReadLoadCases(const CModelImportContext& context, CArray<tagLoadCaseData*, tagLoadCaseData*>& cases);
// "[Material Properties]": materials and names emptied, then one entry per row.
void ReadMaterials(const CModelImportContext& context, CArray<tagMaterialData, const tagMaterialData&>& materials,
                   CStringArray& names);
// "[Frame Section Properties]" with its concrete beam and column properties: one section record per
// row appended to m_arSections.
void ReadFrameSections(const CModelImportContext& context);
// "[Shell Section Properties]": one record per row appended to shellSections (owned by the caller),
// then copies of every record in shellSections appended to m_arSections.
void ReadShellSections(const CModelImportContext& context,
                       const CArray<tagMaterialData, const tagMaterialData&>& materials,
                       CMyArray<CSectionRecord*, CSectionRecord*>& shellSections);

// Points, member templates and frame members
// The point and end-node look-ups that the frame steps share (working data of one model import).
struct CFrameImportLists
{
    // The node id of a point label; 0 (no node) for a label that no point bears.
    int NodeOfPoint(const CString& label) const;
    // DZBelow of the first point record of that label, in database units; 0 when there is none.
    float DZBelowOfPoint(const CString& label) const;
    // The first point record of the label (index into m_arPointCoordinates), or -1.
    int FirstPointRecord(const CString& label) const;

    struct tagBeamEndNodes
    {
        CString strName;
        int nStartNode = 0;
        int nEndNode = 0;
    };

    struct tagPointEntry
    {
        int nRecord;  // the label's first record, an index into m_arPointCoordinates
        int nNode;    // its node id
    };
    // Point label (exact bytes) -> its entry: one look-up per label serves both, the table sized
    // from the point rows so that it is filled without rehashing.
    std::unordered_map<std::string, tagPointEntry> points;
    CArray<tagBeamEndNodes, const tagBeamEndNodes&> beamEndNodes;
    std::unordered_map<std::string, int> firstBeamEndNodes;  // beam name -> first entry
    const RbStructure* pStructure = nullptr;
};

// "[Point Coordinates]" (required): the point records, the axis nodes and the label look-ups.
void ReadPoints(const CModelImportContext& context, CFrameImportLists& lists);
// "[Beam Connectivity Data]", "[Column Connectivity Data]", "[Brace Connectivity Data]": one
// template per row appended to the arrays (owned by the caller).
void ReadFrameTemplates(const CModelImportContext& context, CFrameImportLists& lists,
                        CMyArray<RbBeamSpan*, RbBeamSpan*>& beams, CMyArray<RbColumn*, RbColumn*>& columns,
                        CMyArray<RbColumn*, RbColumn*>& braces);
// "[Wall Connectivity Data]": one wall template and one connectivity record per row; then one
// progress step.
void ReadWallTemplates(const CModelImportContext& context, const CFrameImportLists& lists,
                       CMyArray<RbWall*, RbWall*>& walls,
                       CArray<tagWallConnectivityData, const tagWallConnectivityData&>& records);
// "[Frame Assignments Summary]" (strict): a copy of a beam or column template in every story that
// has the frame line, with its section. FALSE when the import must end with 0 (a brace row in an
// export without brace templates; the database is then closed).
BOOL ReadFrameMembers(const CModelImportContext& context, const CMyArray<RbBeamSpan*, RbBeamSpan*>& beams,
                      const CMyArray<RbColumn*, RbColumn*>& columns, const CMyArray<RbColumn*, RbColumn*>& braces);
// "[Frame Section Assignments]": one record per row in m_arFrameSectionAssigns.
void ReadFrameSectionAssignments(const CModelImportContext& context, const CFrameImportLists& lists,
                                 const CMyArray<RbColumn*, RbColumn*>& columns,
                                 const CMyArray<RbColumn*, RbColumn*>& braces);
