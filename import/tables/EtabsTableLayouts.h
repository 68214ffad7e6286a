// The layout of the ETABS export database that the import expects: for every row class, its
// table and the columns it reads with their types. The fixtures declare their tables from it.
#pragma once

#include "import/db/CTableLayout.h"

#include <vector>

// Every layout: one per row class (two for the class that serves the column and brace tables),
// and the stored columns of "Beam Design Forces", whose row class reads a query.
const std::vector<CTableLayout>& EtabsTableLayouts();
// The layout of a row class by its class name. Throws std::logic_error for an unknown name.
const CTableLayout& EtabsTableLayout(const char* rowClass);
