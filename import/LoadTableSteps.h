// The readers of the model import's frame auto mesh, local axes and loads. ReadModel runs them in
// this order after the walls; each reports its table to the context's sink. Their tables are
// strict (OpenStrictTable): missing or empty, the warning and the import goes on.
//
// The load records keep the export's numbers as they stand: relative distances are fractions of the
// member's length, and loads stay in the database's force and length units (kN/m in a KN-M export),
// not in N and mm like the members. Whoever reads them applies the units of the export.
#pragma once

#include "import/CModelImportContext.h"
#include "import/tagFrameLocalAxisData.h"
#include "import/tagLoadCaseData.h"
#include "model/kit/CQuilArray.h"
#include "platform/CArray.h"

typedef CQuilArray<tagFrameLocalAxisData, const tagFrameLocalAxisData&> CFrameLocalAxisList;
typedef CArray<tagLoadCaseData*, tagLoadCaseData*> CLoadCaseList;

// "[Frame Auto Mesh]": opened and closed; no column is used.
void ReadFrameAutoMesh(const CModelImportContext& context);
// "[Frame Local Axes]": axes emptied, then one entry per row; then one progress step.
void ReadFrameLocalAxes(const CModelImportContext& context, CFrameLocalAxisList& axes);
// "[Frame Distributed Loads]": one CDistributedLoadData per row on a beam span of its story, appended
// to that story's distributed loads, with the type of its load case (cases) and the angle of the
// beam's local axis (axes); a nested progress run with one step per load; then one progress step.
void ReadDistributedLoads(const CModelImportContext& context, const CLoadCaseList& cases,
                          const CFrameLocalAxisList& axes);
// "[Frame Point Loads]": one CPointLoadsData per row on a beam span of its story, appended to that
// story's point loads, with the type of its load case; then one progress step.
void ReadPointLoads(const CModelImportContext& context, const CLoadCaseList& cases);
