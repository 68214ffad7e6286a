// The least export the host's job reads to its end: the control parameters (N-MM), one story 1F
// above BASE, a material, a point and a frame section; no members, loads or design tables.
#pragma once

#include "tests/support/ExportFixture.h"

inline void AddOneStoryTables(ExportFixture& fx)
{
    fx.Table("Control Parameters").Row({{"ProgramName", "ETABS"}, {"Version", "9.7.4"}, {"CurrUnits", "N-MM"}});
    fx.Table("Story Data")
        .Row({{"Story", "1F"}, {"Height", 3000.0}, {"Elevation", 3000.0}, {"SimilarTo", "None"}})
        .Row({{"Story", "BASE"}, {"Height", 0.0}, {"Elevation", 0.0}, {"SimilarTo", "None"}});
    fx.Table("Material Properties").Row({{"Material", "C30"}});
    fx.Table("Point Coordinates").Row({{"Point", "1"}});
    fx.Table("Frame Section Properties").Row({{"SectionName", "C500"}});
}
