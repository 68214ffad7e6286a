// EtabsExport: the building plan written as an ETABS export: the database tables that the import
// reads, one writing function per table, and the ".$et" text file. To export a further table, write
// its function and add it to the list in EtabsExport.cpp.
#pragma once

#include "import/tables/ExportDatabase.h"
#include "tools/BuildingPlan.h"

#include <string>

// Every table of the export, filled from the plan.
void WriteExportTables(const BuildingPlan& plan, ExportDatabase& database);
// The ".$et" file's text (GBK, lines ending in CR LF as ETABS writes them).
std::string EtFileText(const BuildingPlan& plan);
// Writes <folder>/<model>.mdb and <folder>/<model>.$et, making the folder when it is missing.
// Throws std::runtime_error when a file cannot be written.
void WriteEtabsExport(const BuildingPlan& plan, const std::string& folder, const std::string& model);
