/*
 * Writes a BuildingPlan out as an ETABS-style export: a database of named tables and a short model
 * text. WriteEtabsExport makes the folder, lets WriteExportTables run the writers of kTableWriters
 * in order on one ExportDatabase, then saves the database and the text under one file stem. The
 * writers share no state but that database. Those that need beams, columns, braces or core walls
 * call FrameLines afresh, and their labels agree across tables because it gives the same result
 * for the same plan. Design results and member forces come from simple formulas over the height of
 * the building, not from an analysis.
 */
#include "tools/EtabsExport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// ETABS 9.7.4 in kN and m: a version that every rule of the import accepts, with unit conversion.
const char* const kVersion = "9.7.4";
// The tables state their numbers in these units as they are; nothing converts them. EtFileText
// repeats the units in its own words, so the two must change together.
const char* const kUnits = "KN-M";
const double kMergeTolerance = 0.001;  // m

// The column flag decides both the ConcCol and ConcBeam marks and which of the two concrete
// property tables lists the section.
struct RectSection
{
    const char* name;
    double width, depth;  // m
    bool column;
};

// Columns, main beams and secondary beams of an office frame of up to about twelve stories.
const RectSection kSections[] = {
    {"C600X600", 0.6, 0.6, true},
    {"B300X650", 0.3, 0.65, false},
    {"B250X500", 0.25, 0.5, false},
};
// These three must repeat names from kSections, because the tables refer to a section by its name
// alone and nothing here compares them.
const char* const kColumnSection = "C600X600";
const char* const kMainBeamSection = "B300X650";
const char* const kSecondaryBeamSection = "B250X500";
const char* const kBraceSection = "HW300X300";   // steel braces of the end bay on grid line 1
// Its thickness of 0.25 m is written in ShellSectionProperties and again as a number in the
// spandrel tables, so a new thickness has to be changed in all of them.
const char* const kWallSection = "W250";
const char* const kSlabSection = "S120";

// A plan point that only the frame needs: the midspan points that the secondary beams land on.
struct FramePoint
{
    // Continues the numbering of the plan's points, so one label means one point across both
    // lists.
    std::string label;
    double x, y;
};

// One frame line of the plan, the same on every story: a beam or secondary beam between two points
// of a floor, a column from a point of the floor below to the same point of this floor, a brace
// from one point of the floor below to another of this floor; or a wall panel between two points.
struct FrameLine
{
    // The values index the names in LineTypeOf, so the order here must match that array.
    enum Kind { kBeam, kSecondary, kColumn, kBrace };
    Kind kind;
    std::string label, i, j;
    const char* section;
    // The plan length. It is 0 for a column, whose two ends are the same plan point, and also for
    // the walls, whose length AreaAssignmentsSummary works out from their end points.
    double length;  // m
};

// The order within the lists carries meaning. FramePointLoads takes the first main beams it meets,
// and the walls come in pairs, two panels to a side of the core, which the pier names and the
// spandrel index rely on.
struct FramePlan
{
    std::vector<FramePoint> points;
    std::vector<FrameLine> lines;
    std::vector<FrameLine> walls;
};

// Main beams along both grid directions wherever no wall stands, a column at every point off the
// core, a secondary beam at the middle of every bay along x off the core, and the braces of the
// first bay on grid line 1.
FramePlan FrameLines(const BuildingPlan& plan)
{
    // Fills the plan in a fixed order: beams along x, beams along y, secondary beams, columns, the
    // brace, then the walls. With the default 3 by 3 bays and no core this gives 24 main beams, 9
    // secondary beams, 16 columns and 1 brace, 50 lines in all.
    FramePlan frame;
    const size_t nx = plan.GridX().size(), ny = plan.GridY().size();
    // Repeats the numbering of BuildingPlan, which counts the grid points row by row from 1. In a
    // plan with 4 lines along x, the point at ix 2 and iy 1 is 1 x 4 + 2 + 1 = 7. If the plan
    // changed its order, these labels would point at the wrong places.
    auto label = [nx](size_t ix, size_t iy) { return std::to_string(iy * nx + ix + 1); };
    auto wall = [&plan, nx](size_t ix, size_t iy) { return plan.Points()[iy * nx + ix].wall; };
    int beams = 0, walls = 0, columns = 0;
    // The last label that the plan has used. Without a core the default plan has 16 points, so the
    // first midspan point is 17; with a core there are four more and it is 21.
    int nextPoint = static_cast<int>(plan.Points().size());
    // Reads the second grid line, so the plan needs at least one bay each way. One value per
    // direction is enough because the plan spaces its grid lines evenly.
    const double spanX = plan.GridX()[1] - plan.GridX()[0], spanY = plan.GridY()[1] - plan.GridY()[0];
    // The core's walls run along its edges, split at the midpoints that the plan adds after the grid.
    const size_t firstMid = nx * ny;
    // Stays empty without a core, since the plan's points then end with the grid. The code below
    // uses that as its test for a core.
    std::vector<std::string> mids;
    for (size_t k = firstMid; k < plan.Points().size(); ++k) mids.push_back(plan.Points()[k].label);
    for (size_t iy = 0; iy < ny; ++iy)
        for (size_t ix = 0; ix + 1 < nx; ++ix) {
            // Two neighbouring points that are both on the core are the ends of one of its sides,
            // since the core is a single bay. The wall replaces the beam there.
            if (wall(ix, iy) && wall(ix + 1, iy)) continue;
            frame.lines.push_back({FrameLine::kBeam, "B" + std::to_string(++beams), label(ix, iy), label(ix + 1, iy),
                                   kMainBeamSection, spanX});
        }
    // Here the outer loop runs over x, so these beams are numbered along one grid line after
    // another. The B counter goes on from the loop above and later into the secondary beams, which
    // keeps every beam label different.
    for (size_t ix = 0; ix < nx; ++ix)
        for (size_t iy = 0; iy + 1 < ny; ++iy) {
            if (wall(ix, iy) && wall(ix, iy + 1)) continue;
            frame.lines.push_back({FrameLine::kBeam, "B" + std::to_string(++beams), label(ix, iy), label(ix, iy + 1),
                                   kMainBeamSection, spanY});
        }
    // One line of secondary beams runs through the middle of each bay along x, over the full depth
    // of the building. It puts a point on each grid line in y and joins neighbouring points, so ny
    // points carry ny - 1 beams.
    for (size_t ix = 0; ix + 1 < nx; ++ix) {
        // The row ny / 2 belongs to the core for odd and even bay counts alike: with 3 bays it is
        // row 2 of the core rows 1 and 2, with 4 bays row 2 of rows 2 and 3. The bay that holds
        // the core is left out over its whole depth, also above and below the core.
        if (!mids.empty() && wall(ix, ny / 2) && wall(ix + 1, ny / 2)) continue;
        double x = (plan.GridX()[ix] + plan.GridX()[ix + 1]) / 2.0;
        std::string below;
        for (size_t iy = 0; iy < ny; ++iy) {
            std::string point = std::to_string(++nextPoint);
            frame.points.push_back({point, x, plan.GridY()[iy]});
            // Empty on the first grid line of a strip, where there is no earlier point to start a
            // beam from. Since it is declared inside the loop over x, no beam runs from one strip
            // to the next.
            if (!below.empty())
                frame.lines.push_back({FrameLine::kSecondary, "B" + std::to_string(++beams), below, point,
                                       kSecondaryBeamSection, spanY});
            below = point;
        }
    }
    for (size_t iy = 0; iy < ny; ++iy)
        for (size_t ix = 0; ix < nx; ++ix)
            if (!wall(ix, iy))
                frame.lines.push_back({FrameLine::kColumn, "C" + std::to_string(++columns), label(ix, iy), label(ix, iy),
                                       kColumnSection, 0.0});
    // The first point is the foot, on the floor below, and the second the head, on the story's own
    // floor.
    frame.lines.push_back({FrameLine::kBrace, "D1", label(0, 0), label(1, 0), kBraceSection, spanX});
    if (mids.size() == 4) {
        size_t cx = static_cast<size_t>(plan.Size().baysX / 2), cy = static_cast<size_t>(plan.Size().baysY / 2);
        // Counter-clockwise from the lower left corner. The plan adds the midpoints in the order
        // south, east, north, west, so midpoint k lies between corner k and corner k + 1. For the
        // default bays with a core the corners are 6, 7, 11 and 10, the midpoints 17 to 20.
        const std::string corners[4] = {label(cx, cy), label(cx + 1, cy), label(cx + 1, cy + 1), label(cx, cy + 1)};
        // Each side becomes two panels, from its corner to the midpoint and on to the next corner,
        // so W1 and W2 are the south side and W7 and W8 the west side. The remainder by 4 leads
        // the last panel back to the first corner. The kind is filled in as kBeam, but the wall
        // writers do not read it.
        for (int k = 0; k < 4; ++k) {
            frame.walls.push_back({FrameLine::kBeam, "W" + std::to_string(++walls), corners[k], mids[k], kWallSection, 0.0});
            frame.walls.push_back({FrameLine::kBeam, "W" + std::to_string(++walls), mids[k], corners[(k + 1) % 4],
                                   kWallSection, 0.0});
        }
    }
    return frame;
}

void ControlParameters(const BuildingPlan&, ExportDatabase& db)
{
    db.Table("Control Parameters")
        .Row({{"ProgramName", "ETABS"}, {"Version", kVersion}, {"CurrUnits", kUnits}, {"MergeTol", kMergeTolerance},
              {"UxDOF", "Yes"}, {"UyDOF", "Yes"}, {"UzDOF", "Yes"}, {"RxDOF", "Yes"}, {"RyDOF", "Yes"},
              {"RzDOF", "Yes"}});
}

void StoryData(const BuildingPlan& plan, ExportDatabase& db)
{
    // BASE gets a row here too, whereas the writers of members and their results skip it.
    ExportTable& table = db.Table("Story Data");
    for (const PlanStory& story : plan.Stories())
        table.Row({{"Story", story.name}, {"Height", story.height}, {"Elevation", story.elevation},
                   {"SimilarTo", story.similarTo}});
}

// The frame and shell sections refer to these two materials by name. The shear modulus of the
// concrete follows from E and Poisson's ratio: 3.0e7 / (2 x 1.2) = 1.25e7.
void MaterialProperties(const BuildingPlan&, ExportDatabase& db)
{
    // C30 concrete with HRB400 bars and HRB335 stirrups, and Q345 steel, in kN/m2. The concrete
    // strength is the grade's number and the bar strengths the grades' own, as Chinese models give
    // them, so that the import finds the code's grades.
    db.Table("Material Properties")
        .Row({{"Material", "C30"}, {"Type", "Iso"}, {"Mass", 2.5493}, {"Weight", 25.0}, {"E", 3.0e7},
              {"Poisson", 0.2}, {"ThermCoeff", 1.0e-5}, {"G", 1.25e7}, {"DesignType", "Concrete"},
              {"ConcFc", 30000.0}, {"RebarFy", 400000.0}, {"RebarFys", 335000.0}, {"LtWtConc", "No"},
              {"LtWtFact", 1.0}})
        .Row({{"Material", "STEEL"}, {"Type", "Iso"}, {"Mass", 7.8271}, {"Weight", 76.8195}, {"E", 2.06e8},
              {"Poisson", 0.3}, {"ThermCoeff", 1.17e-5}, {"G", 7.923e7}, {"DesignType", "Steel"},
              {"SteelFy", 345000.0}, {"SteelFu", 470000.0}, {"SteelCost", 2.71e4}, {"LtWtConc", "No"},
              {"LtWtFact", 1.0}});
}

void FrameSectionProperties(const BuildingPlan&, ExportDatabase& db)
{
    ExportTable& table = db.Table("Frame Section Properties");
    for (const RectSection& s : kSections) {
        double b = s.width, h = s.depth, area = b * h;
        // I33 is bending over the depth, I22 over the width. For B300X650 they are 0.3 x 0.65³ /
        // 12 = 0.00687 and 0.65 x 0.3³ / 12 = 0.00146.
        double i33 = b * h * h * h / 12.0, i22 = h * b * b * b / 12.0;
        // The torsion formula is an approximation that takes the shorter side to the third power
        // and the ratio of shorter to longer, so the sides are sorted first. For the 0.6 x 0.6
        // column it gives 0.6⁴ x (1/3 - 0.21) = 0.0160.
        double shorter = std::min(b, h), longer = std::max(b, h);
        double torsion = shorter * shorter * shorter * longer * (1.0 / 3.0 - 0.21 * shorter / longer);
        // The rest also follows from width and depth: shear areas of 5/6 of the section, elastic
        // moduli with 6 and plastic moduli with 4 in the denominator, and radii of gyration as the
        // root of inertia over area.
        table.Row({{"SectionName", s.name}, {"Material", "C30"}, {"FromFile", "No"}, {"Shape", "Rectangular"},
                   {"Depth", h}, {"WidthTop", b}, {"Area", area}, {"TorsionConst", torsion}, {"I33", i33},
                   {"I22", i22}, {"A2", area * 5.0 / 6.0}, {"A3", area * 5.0 / 6.0}, {"S33", b * h * h / 6.0},
                   {"S22", h * b * b / 6.0}, {"Z33", b * h * h / 4.0}, {"Z22", h * b * b / 4.0},
                   {"R33", std::sqrt(i33 / area)}, {"R22", std::sqrt(i22 / area)},
                   {"ConcCol", s.column ? "Yes" : "No"}, {"ConcBeam", s.column ? "No" : "Yes"}, {"AMOD", 1.0},
                   {"A2MOD", 1.0}, {"A3MOD", 1.0}, {"JMOD", 1.0}, {"I2MOD", 1.0}, {"I3MOD", 1.0}, {"MMOD", 1.0},
                   {"WMOD", 1.0}});
    }
    // A rolled H section for the braces: 300 x 300 x 10 x 15 mm.
    table.Row({{"SectionName", kBraceSection}, {"Material", "STEEL"}, {"FromFile", "No"}, {"Shape", "I/Wide Flange"},
               {"Depth", 0.3}, {"WidthTop", 0.3}, {"ThickTop", 0.015}, {"WebThick", 0.01}, {"WidthBot", 0.3},
               {"ThickBot", 0.015}, {"Area", 0.01185}, {"I33", 2.04e-4}, {"I22", 6.75e-5}, {"ConcCol", "No"},
               {"ConcBeam", "No"}, {"AMOD", 1.0}, {"A2MOD", 1.0}, {"A3MOD", 1.0}, {"JMOD", 1.0}, {"I2MOD", 1.0},
               {"I3MOD", 1.0}, {"MMOD", 1.0}, {"WMOD", 1.0}});
}

// Covers and bars of the concrete sections: 25 mm bars, 5 a side in the columns.
void ConcreteProperties(const BuildingPlan&, ExportDatabase& db)
{
    ExportTable& columns = db.Table("Concrete Column Properties").Column("SectionName", "TEXT");
    ExportTable& beams = db.Table("Concrete Beam Properties").Column("SectionName", "TEXT");
    for (const RectSection& s : kSections) {
        // Each concrete section goes to one of the two tables. The steel brace section is not in
        // kSections and so reaches neither.
        if (s.column)
            columns.Row({{"SectionName", s.name}, {"ReinfConfig", "Rectangular"}, {"LatReinf", "Ties"}, {"Cover", 0.03},
                         {"NumBars3Dir", 5}, {"NumBars2Dir", 5}, {"NumBarsCirc", 0}, {"BarSize", "25d"},
                         {"CornerBarSize", "25d"}, {"ReinfType", "Design"}});
        else
            beams.Row({{"SectionName", s.name}, {"TopCover", 0.035}, {"BotCover", 0.035}});
    }
}

void ShellSectionProperties(const BuildingPlan&, ExportDatabase& db)
{
    db.Table("Shell Section Properties")
        .Row({{"Section", kWallSection}, {"Material", "C30"}, {"Type", "Shell"}, {"MembThick", 0.25}, {"BendThick", 0.25},
              {"F11MOD", 1.0}, {"F22MOD", 1.0}, {"F12MOD", 1.0}, {"M11MOD", 1.0}, {"M22MOD", 1.0}, {"M12MOD", 1.0},
              {"V13MOD", 1.0}, {"V23MOD", 1.0}, {"MMOD", 1.0}, {"WMOD", 1.0}})
        .Row({{"Section", kSlabSection}, {"Material", "C30"}, {"Type", "Membrane"}, {"MembThick", 0.12},
              {"BendThick", 0.12}, {"F11MOD", 1.0}, {"F22MOD", 1.0}, {"F12MOD", 1.0}, {"M11MOD", 1.0},
              {"M22MOD", 1.0}, {"M12MOD", 1.0}, {"V13MOD", 1.0}, {"V23MOD", 1.0}, {"MMOD", 1.0}, {"WMOD", 1.0}});
}

// The GLOBAL system with grid lines A, B, ... along x and 1, 2, ... along y, and one general grid
// along the building's diagonal as a reference line.
void Grids(const BuildingPlan& plan, ExportDatabase& db)
{
    db.Table("Coordinate Systems")
        .Row({{"SysName", "GLOBAL"}, {"SysType", "Cartesian"}, {"X", 0.0}, {"Y", 0.0}, {"Rotation", 0.0},
              {"BubbleSize", 1.25}});
    ExportTable& lines = db.Table("Grid Lines");
    long long sort = 0;
    // The name is a single letter counted from A, which covers 26 lines, or 25 bays along x.
    for (size_t i = 0; i < plan.GridX().size(); ++i)
        lines.Row({{"SysName", "GLOBAL"}, {"GridDir", "X"}, {"GridID", std::string(1, static_cast<char>('A' + i))},
                   {"GridCoord", plan.GridX()[i]}, {"GridType", "Primary"}, {"GridHide", "No"}, {"BubbleLoc", "End"},
                   {"SortID", ++sort}});
    for (size_t i = 0; i < plan.GridY().size(); ++i)
        lines.Row({{"SysName", "GLOBAL"}, {"GridDir", "Y"}, {"GridID", std::to_string(i + 1)},
                   {"GridCoord", plan.GridY()[i]}, {"GridType", "Primary"}, {"GridHide", "No"}, {"BubbleLoc", "Start"},
                   {"SortID", ++sort}});
    db.Table("General Grids")
        .Row({{"SysName", "G1"}, {"GridID", "G1"}, {"LineType", "Straight"}, {"X1", 0.0}, {"Y1", 0.0},
              {"X2", plan.GridX().back()}, {"Y2", plan.GridY().back()}, {"GridType", "Secondary"}, {"GridHide", "No"},
              {"BubbleSize", 1.25}, {"BubbleLoc", "End"}});
}

void PointCoordinates(const BuildingPlan& plan, ExportDatabase& db)
{
    ExportTable& table = db.Table("Point Coordinates");
    for (const PlanPoint& point : plan.Points())
        table.Row({{"Point", point.label}, {"X", point.x}, {"Y", point.y}, {"DZBelow", 0.0}});
    // Continues the table with the labels that follow the plan's own. The loop binds to a member
    // of the temporary FramePlan, which keeps the whole temporary alive until the loop ends; a
    // function returning a reference into it would not.
    for (const FramePoint& point : FrameLines(plan).points)
        table.Row({{"Point", point.label}, {"X", point.x}, {"Y", point.y}, {"DZBelow", 0.0}});
}

void Connectivity(const BuildingPlan& plan, ExportDatabase& db)
{
    const FramePlan frame = FrameLines(plan);
    ExportTable& beams = db.Table("Beam Connectivity Data");
    ExportTable& columns = db.Table("Column Connectivity Data");
    ExportTable& braces = db.Table("Brace Connectivity Data");
    // The labels are the same on every story, so connectivity is written once per line and the
    // assignment tables add the story. A column has the same point at both ends, as its length
    // runs from one floor to the next.
    for (const FrameLine& line : frame.lines) {
        if (line.kind == FrameLine::kBeam || line.kind == FrameLine::kSecondary)
            beams.Row({{"Beam", line.label}, {"IEndPt", line.i}, {"JEndPt", line.j}});
        else if (line.kind == FrameLine::kColumn)
            columns.Row({{"Column", line.label}, {"IEndPt", line.i}, {"JEndPt", line.j}});
        else
            braces.Row({{"Brace", line.label}, {"IEndPt", line.i}, {"JEndPt", line.j}});
    }
    ExportTable& walls = db.Table("Wall Connectivity Data");
    // A panel has four corners but only two plan points, since its top edge lies over its bottom
    // edge. Listing i, j, j, i goes round the panel: along one edge and back along the other.
    for (const FrameLine& wall : frame.walls)
        walls.Row({{"Wall", wall.label}, {"NumPoints", 4}, {"Point1", wall.i}, {"Point2", wall.j}, {"Point3", wall.j},
                   {"Point4", wall.i}});
}

// Secondary beams are beams to ETABS, so two kinds share one name. A new kind needs an entry at
// the same place in the array, or the index runs past its end.
const char* LineTypeOf(FrameLine::Kind kind)
{
    static const char* const kLineTypes[] = {"Beam", "Beam", "Column", "Brace"};
    return kLineTypes[kind];
}

bool IsBeam(const FrameLine& line) { return line.kind == FrameLine::kBeam || line.kind == FrameLine::kSecondary; }

// Every frame line on every story with its section; the secondary beams are pinned at both ends.
void FrameAssignments(const BuildingPlan& plan, ExportDatabase& db)
{
    // Fills three tables in one pass, so that a line has the same section and type in each of
    // them. The default plan gives 50 lines on 6 stories, 300 rows in the summary and in the
    // section table.
    const FramePlan frame = FrameLines(plan);
    ExportTable& summary = db.Table("Frame Assignments Summary");
    ExportTable& sections = db.Table("Frame Section Assignments");
    ExportTable& releases = db.Table("Frame Release Assignments");
    for (const PlanStory& story : plan.Stories()) {
        // A member belongs to the story whose floor is at its top, so nothing belongs to the
        // ground row. The other writers skip BASE for the same reason.
        if (story.name == "BASE") continue;
        for (const FrameLine& line : frame.lines) {
            const char* type = LineTypeOf(line.kind);
            bool pinned = line.kind == FrameLine::kSecondary;
            bool steel = line.kind == FrameLine::kBrace;
            // Columns keep their analysis section ("N/A": no design section of their own).
            const char* design = line.kind == FrameLine::kColumn ? "N/A" : line.section;
            summary.Row({{"Story", story.name}, {"Line", line.label}, {"LineType", type}, {"AnalysisSect", line.section},
                         {"DesignSect", design}, {"AxisAngle", 0.0}, {"Length", line.length}, {"MinNumSta", 3},
                         {"MaxStaSpcg", 0.5}, {"AutoMesh", "Yes"}, {"AutoSelect", "N.A."}, {"Releases", pinned ? "Yes" : "No"},
                         {"UserOffsets", "No"}, {"PropMods", "No"}, {"Pier", "None"}, {"Spandrel", "None"}});
            // DesignSect holds the section for columns as well here, unlike the N/A in the
            // summary.
            sections.Row({{"Story", story.name}, {"Line", line.label}, {"LineType", type},
                          {"SectionType", steel ? "I/Wide Flange" : "Rectangular"}, {"AutoSelect", "N.A."},
                          {"AnalysisSect", line.section}, {"DesignProc", steel ? "Steel Frame Design" : "Concrete Frame Design"},
                          {"DesignSect", line.section}});
            // Only pinned lines get a row, so the table lists the secondary beams alone. I J in M3
            // frees the major bending at both ends.
            if (pinned)
                releases.Row({{"Story", story.name}, {"Line", line.label}, {"LineType", type}, {"P", ""}, {"V2", ""},
                              {"V3", ""}, {"T", ""}, {"M2", ""}, {"M3", "I J"}});
        }
    }
}

// Every frame line meshed automatically at the floors and the lines that cross it.
void FrameAutoMesh(const BuildingPlan& plan, ExportDatabase& db)
{
    const FramePlan frame = FrameLines(plan);
    ExportTable& table = db.Table("Frame Auto Mesh");
    for (const PlanStory& story : plan.Stories()) {
        if (story.name == "BASE") continue;
        for (const FrameLine& line : frame.lines)
            table.Row({{"Story", story.name}, {"Line", line.label}, {"LineType", LineTypeOf(line.kind)},
                       {"AutoMesh", "Yes"}});
    }
}

// The columns on the two end grid lines along x turn their strong axis by 90 degrees, towards the
// longer spans of the end frames; ETABS lists only lines whose angle is not 0.
void FrameLocalAxes(const BuildingPlan& plan, ExportDatabase& db)
{
    const FramePlan frame = FrameLines(plan);
    ExportTable& table = db.Table("Frame Local Axes");
    const double first = plan.GridX().front(), last = plan.GridX().back();
    for (const PlanStory& story : plan.Stories()) {
        if (story.name == "BASE") continue;
        for (const FrameLine& line : frame.lines) {
            if (line.kind != FrameLine::kColumn) continue;
            // Labels count from 1 and the plan keeps its points in label order, so label 7 is
            // element 6. A column's end is always a grid point of the plan, never one of the added
            // midspan points, so the index stays in range.
            const PlanPoint& point = plan.Points()[std::stoul(line.i) - 1];
            // An exact comparison of doubles works because the point's x was copied from the same
            // grid values. In the default plan it picks 8 of the 16 columns on each story.
            if (point.x == first || point.x == last)
                table.Row({{"Story", story.name}, {"Line", line.label}, {"LineType", "Column"}, {"Angle", 90.0}});
        }
    }
}

// Line loads of the slab strips on every beam, in kN/m: the dead load with the partitions, and the
// office live load (the roof's is a quarter of it).
void FrameDistributedLoads(const BuildingPlan& plan, ExportDatabase& db)
{
    const FramePlan frame = FrameLines(plan);
    ExportTable& table = db.Table("Frame Distributed Loads");
    // The stories run from the top down, so the first one is the roof.
    const std::string roof = plan.Stories().front().name;
    for (const PlanStory& story : plan.Stories()) {
        if (story.name == "BASE") continue;
        const double liveFactor = story.name == roof ? 0.25 : 1.0;
        for (const FrameLine& line : frame.lines) {
            if (!IsBeam(line)) continue;
            const bool main = line.kind == FrameLine::kBeam;
            // The reduction applies to the live load alone. On the roof a main beam carries 6.0 x
            // 0.25 = 1.5 and a secondary beam 1.25, while the dead loads stay at 10.5 and 8.0.
            const double loads[2] = {main ? 10.5 : 8.0, (main ? 6.0 : 5.0) * liveFactor};
            const char* const cases[2] = {"DEAD", "LIVE"};
            // Two rows per beam, one for each case. Equal values at the relative distances 0 and 1
            // make the load uniform over the full length.
            for (int c = 0; c < 2; ++c)
                table.Row({{"Case", cases[c]}, {"Story", story.name}, {"Line", line.label}, {"Type", "Force"},
                           {"Direction", "Gravity"}, {"RelDistA", 0.0}, {"RelDistB", 1.0}, {"AbsDistA", 0.0},
                           {"AbsDistB", line.length}, {"LoadPerLenA", loads[c]}, {"LoadPerLenB", loads[c]}});
        }
    }
}

// Two roof units of 25 kN standing on the middle of the first two main beams of the roof.
void FramePointLoads(const BuildingPlan& plan, ExportDatabase& db)
{
    const FramePlan frame = FrameLines(plan);
    ExportTable& table = db.Table("Frame Point Loads");
    int placed = 0;
    for (const FrameLine& line : frame.lines) {
        // Secondary beams do not count towards the two. The beams along x come first in the list,
        // so in the default plan the loads land on B1 and B2, 3.6 m from their ends.
        if (line.kind != FrameLine::kBeam || placed == 2) continue;
        ++placed;
        table.Row({{"Case", "DEAD"}, {"Story", plan.Stories().front().name}, {"Line", line.label}, {"Type", "Force"},
                   {"Direction", "Gravity"}, {"RelDist", 0.5}, {"AbsDist", line.length / 2.0}, {"Load", 25.0}});
    }
}

// The concrete design of the frame, as ETABS's Chinese 2002 design gives it in kN and m: areas in m2,
// areas per length in m2/m. The lower stories carry more, so their columns are more heavily loaded.
double StoryLoadShare(const BuildingPlan& plan, const PlanStory& story)
{
    // Gives 0 at the roof and grows downwards, but leaves out the story's own height, unlike
    // ShareAbove. In the default building, 21 m high, STORY1 gets 1 - 4.5 / 21 = 0.786. The test
    // for a positive height keeps the division defined.
    const double top = plan.Stories().front().elevation;
    return top > 0.0 ? 1.0 - story.elevation / top : 0.0;
}

bool IsCornerPoint(const BuildingPlan& plan, const std::string& label)
{
    // Relies on the row by row numbering: with 4 lines each way the corners are 1, 4, 13 and 16.
    // The first value is cast so that the whole list has one type, which the loop over a braced
    // list needs.
    const size_t nx = plan.GridX().size(), ny = plan.GridY().size();
    for (size_t corner : {size_t(1), nx, nx * (ny - 1) + 1, nx * ny})
        if (label == std::to_string(corner)) return true;
    return false;
}

// Three stations per column and story: the foot, the middle and the soffit of the beams.
void ColumnDesign(const BuildingPlan& plan, ExportDatabase& db)
{
    const FramePlan frame = FrameLines(plan);
    ExportTable& table = db.Table("Concrete Design 1 - Column Summary Data - Chinese2002");
    for (const PlanStory& story : plan.Stories()) {
        if (story.name == "BASE") continue;
        const double share = StoryLoadShare(plan, story);
        // The 0.65 is the depth of the main beams, so the last station lies at their soffit: 2.65
        // m on a story of 3.3 m. It has to follow kMainBeamSection if that changes.
        const double stations[] = {0.0, story.height / 2.0, story.height - 0.65};
        for (const FrameLine& line : frame.lines) {
            if (line.kind != FrameLine::kColumn) continue;
            const bool corner = IsCornerPoint(plan, line.i);
            for (int k = 0; k < 3; ++k) {
                const double end = k == 1 ? 0.8 : 1.0;   // the ends are designed for the larger moments
                // The minimum takes over as the share falls. At the ends of STORY1 the formula
                // gives 0.0045 x 0.786 = 0.00354, but on STORY3 only 0.00212, so from there up the
                // value is 0.00216. This also keeps MidRebarAs above 0: a quarter of 0.00216 is
                // 0.00054, more than the 0.000314 taken off.
                const double as = std::max(0.00216, 0.0045 * share * end);
                table.Row({{"Story", story.name}, {"ColLine", line.label}, {"StnLoc", stations[k]},
                           {"SecID", line.section}, {"DesignOpt", "Design"}, {"Status", "No Message"},
                           {"As", as}, {"AsMin", 0.00216}, {"CornerRebarAs", corner ? 0.000491 : 0.000314},
                           {"MidRebarAs", as / 4.0 - 0.000314}, {"PMMCombo", "DCON2"}, {"PMMRatio", 0.45 + 0.4 * share},
                           {"N/fc*A", 0.2 + 0.5 * share}, {"N/fc*AMsg", "No Message"}, {"VMajCombo", "DCON5"},
                           {"VMajRebar", 0.0008 * end}, {"VMinCombo", "DCON7"}, {"VMinRebar", 0.00075 * end},
                           {"rhoVMajor", 0.0067}, {"rhoVMinor", 0.0067}, {"LambdaMajor", story.height / 1.2},
                           {"LambdaMinor", story.height / 1.2}, {"WarnMsg", "No Message"}, {"ErrMsg", "No Message"}});
            }
        }
    }
}

// Five stations per beam and story; hogging steel at the supports, sagging steel at midspan.
void BeamDesign(const BuildingPlan& plan, ExportDatabase& db)
{
    const FramePlan frame = FrameLines(plan);
    ExportTable& table = db.Table("Concrete Design 2 - Beam Summary Data - Chinese2002");
    for (const PlanStory& story : plan.Stories()) {
        if (story.name == "BASE") continue;
        for (const FrameLine& line : frame.lines) {
            if (line.kind != FrameLine::kBeam && line.kind != FrameLine::kSecondary) continue;
            // Secondary beams get half the steel of main beams. The minimum columns AsMinTop and
            // AsMinBot are not scaled.
            const double scale = line.kind == FrameLine::kBeam ? 1.0 : 0.5;
            // The stations stand at the quarter points: 0, 1.8, 3.6, 5.4 and 7.2 m on a beam of
            // 7.2 m. For a main beam the top steel then runs 0.0014, 0.0007, 0.0004, 0.0007,
            // 0.0014.
            for (int k = 0; k <= 4; ++k) {
                const bool support = k == 0 || k == 4;
                const bool middle = k == 2;
                table.Row({{"Story", story.name}, {"BayID", line.label}, {"StnLoc", line.length * k / 4.0},
                           {"SecID", line.section}, {"Status", "No Message"}, {"ErrMsg", "No Message"},
                           {"WarnMsg", "No Message"}, {"AsTop", scale * (support ? 0.0014 : middle ? 0.0004 : 0.0007)},
                           {"AsTopCombo", "DCON5"}, {"AsMinTop", 0.0004}, {"AsBot", scale * (middle ? 0.0011 : 0.0006)},
                           {"AsBotCombo", "DCON2"}, {"AsMinBot", 0.0004}, {"VRebar", scale * (support ? 0.0006 : 0.0003)},
                           {"VCombo", "DCON5"}, {"rhoV", 0.0019}, {"TLngRebar", 0.0}, {"TLngCombo", "DCON1"},
                           {"TTrnRebar", 0.0}, {"TTrnCombo", "DCON1"}, {"Lambda", line.length / 2.0 / 0.65}});
            }
        }
    }
}

// Grade II throughout, the corner columns marked; no transfer members.
void FrameDesignOverwrites(const BuildingPlan& plan, ExportDatabase& db)
{
    const FramePlan frame = FrameLines(plan);
    ExportTable& table = db.TableAs("CFrameDesignOverwritesSet");
    for (const PlanStory& story : plan.Stories()) {
        if (story.name == "BASE") continue;
        for (const FrameLine& line : frame.lines) {
            if (line.kind == FrameLine::kBrace) continue;
            const bool column = line.kind == FrameLine::kColumn;
            // A column is either at one of the four corners of the plan or counted as a middle
            // one, including those along the edges. CornerCol below asks the same function, so the
            // two columns of the table cannot disagree.
            const char* location = !column ? "" : IsCornerPoint(plan, line.i) ? "Corner Column" : "Middle Column";
            table.Row({{"Story", story.name}, {"Line", line.label}, {"LineType", column ? "Column" : "Beam"},
                       {"DesignSec", line.section}, {"SDGrade", "Grade II"}, {"DualSMF", 1.0}, {"MMF", 1.0},
                       {"SMF", 1.0}, {"AFMF", 1.0}, {"ColLoc", location}, {"TransObj", "No"},
                       {"CornerCol", column && IsCornerPoint(plan, line.i) ? "Yes" : "No"}, {"BmGravFact", 1.0},
                       {"LMajor", 1.0}, {"LMinor", 1.0}, {"KMajor", 1.0}, {"KMinor", 1.0}, {"KMajorGrav", 1.0},
                       {"KMinorGrav", 1.0}, {"TorsionMF", 0.4}, {"TorsZeta", 1.2}, {"TorsCover", 0.03}});
        }
    }
}

// The core's door lintels carry the spandrel label S1 on every story.
void SpandrelOverwrites(const BuildingPlan& plan, ExportDatabase& db)
{
    // The label, the depth and the thickness are written out here, since kSpandrelLabel and
    // kSpandrelDepth are declared further down. They have to match those constants for the rows to
    // belong to the coupling beam of the other tables.
    if (!plan.Size().core) return;
    ExportTable& table = db.Table("Spandrel Overwrites - Chinese 2002");
    for (const PlanStory& story : plan.Stories()) {
        if (story.name == "BASE") continue;
        table.Row({{"Story", story.name}, {"SpandLbl", "S1"}, {"DsgnActive", "Yes"}, {"SeisGrade", "ProgCalc"},
                   {"SMF", 1.0}, {"Length", 1.0}, {"ThkLeft", 0.25}, {"DepthLeft", 0.6}, {"ThkRt", 0.25},
                   {"DepthRt", 0.6}, {"CovBotLeft", 0.03}, {"CovBotRt", 0.03}, {"CovTopLeft", 0.03}, {"CovTopRt", 0.03}});
    }
}

void ShearWallDesignPreferences(const BuildingPlan&, ExportDatabase& db)
{
    db.Table("Preferences - Shear Wall Design - Chinese 2002")
        .Row({{"ImpFactor", 1.0}, {"SeisGrade", "Grade II"}, {"VDRebarRatio", 0.0025}, {"VDBarSize", "12d"},
              {"IP-Max", 0.04}, {"IP-Min", 0.0025}, {"EdMbPT-Max", 0.06}, {"EdMbPC-Max", 0.04},
              {"RebarAUnits", "mm^2"}, {"RebarA/LUnits", "mm^2/m"}, {"THDesign", "Envelopes"}, {"NumCurves", 24},
              {"NumPoints", 11}, {"minEcc", "Yes"}, {"UFLimit", 0.95}});
}

void StaticLoadCases(const BuildingPlan&, ExportDatabase& db)
{
    ExportTable& table = db.Table("Static Load Cases");
    for (const BuildingPlan::LoadCase& c : BuildingPlan::LoadCases())
        table.Row({{"Case", c.name}, {"Type", c.type}});
}

void LoadCombinations(const BuildingPlan&, ExportDatabase& db)
{
    ExportTable& table = db.Table("Load Combinations");
    const auto& cases = BuildingPlan::LoadCases();
    // A case with factor 0 gets no row. COMB1 and COMB2 have two cases each and the four seismic
    // combinations three, which makes 16 rows.
    for (const BuildingPlan::Combination& k : BuildingPlan::Combinations())
        for (size_t c = 0; c < cases.size(); ++c)
            if (k.factors[c] != 0.0)
                table.Row({{"Combo", k.name}, {"Case", cases[c].name}, {"Type", "ADD"}, {"CaseType", "Static"}});
    // Six more rows make the envelope out of the combinations themselves, after the rows that
    // define them.
    for (const BuildingPlan::Combination& k : BuildingPlan::Combinations())
        table.Row({{"Combo", BuildingPlan::EnvelopeName()}, {"Case", k.name}, {"Type", "ENVE"},
                   {"CaseType", "Combo"}});
}

void ReactionRow(ExportTable& table, const std::string& story, const std::string& point, const std::string& load,
                 const Reaction& r)
{
    table.Row({{"Story", story}, {"Point", point}, {"Load", load}, {"FX", r.fx}, {"FY", r.fy}, {"FZ", r.fz},
               {"MX", r.mx}, {"MY", r.my}, {"MZ", r.mz}});
}

// Takes the extreme of each component on its own, so the six values of a result may come from
// different combinations and need not occur together.
Reaction Envelope(const BuildingPlan& plan, size_t p, bool max)
{
    // Starts from the first combination and not from zeros. With zeros, a component that is
    // positive in every combination would get a minimum of 0.
    Reaction e = plan.CombinationReaction(p, 0);
    // Pointers into the result in the same order as the values below, so that one loop serves all
    // six components. The two lists must stay in step.
    double* fields[] = {&e.fx, &e.fy, &e.fz, &e.mx, &e.my, &e.mz};
    for (size_t k = 1; k < BuildingPlan::Combinations().size(); ++k) {
        Reaction r = plan.CombinationReaction(p, k);
        const double values[] = {r.fx, r.fy, r.fz, r.mx, r.my, r.mz};
        for (int i = 0; i < 6; ++i) *fields[i] = max ? std::max(*fields[i], values[i]) : std::min(*fields[i], values[i]);
    }
    return e;
}

// Per support point and load: the cases, the combinations and the envelope's two rows; then, as ETABS
// adds them, the sums of each load over all supports.
void SupportReactions(const BuildingPlan& plan, ExportDatabase& db)
{
    ExportTable& table = db.Table("Support Reactions");
    const auto& cases = BuildingPlan::LoadCases();
    const auto& combinations = BuildingPlan::Combinations();
    std::string envelope = BuildingPlan::EnvelopeName();
    // Writes 4 cases, 6 combinations and 2 envelope rows for each point. With 16 points and the 4
    // sums at the end, the default plan has 196 rows.
    for (size_t p = 0; p < plan.Points().size(); ++p) {
        const std::string& label = plan.Points()[p].label;
        for (size_t c = 0; c < cases.size(); ++c) ReactionRow(table, "BASE", label, cases[c].name, plan.CaseReaction(p, c));
        for (size_t k = 0; k < combinations.size(); ++k)
            ReactionRow(table, "BASE", label, combinations[k].name, plan.CombinationReaction(p, k));
        ReactionRow(table, "BASE", label, envelope + " MAX", Envelope(plan, p, true));
        ReactionRow(table, "BASE", label, envelope + " MIN", Envelope(plan, p, false));
    }
    for (size_t c = 0; c < cases.size(); ++c) {
        Reaction sum{0, 0, 0, 0, 0, 0};
        for (size_t p = 0; p < plan.Points().size(); ++p) {
            Reaction r = plan.CaseReaction(p, c);
            // The forces balance as in a real result. For EX the sum of FX is minus the whole base
            // shear, because the stiffness shares add up to 1, and FZ sums to about 0, because the
            // axial forces grow with the distance from the mean coordinate. The moments are added
            // as they stand at each support, not taken about a common point.
            sum = {sum.fx + r.fx, sum.fy + r.fy, sum.fz + r.fz, sum.mx + r.mx, sum.my + r.my, sum.mz + r.mz};
        }
        ReactionRow(table, "Summation", "", cases[c].name, sum);
    }
}

// One joint element per plan point and story level, numbered as ETABS numbers its analysis joints.
void Joints(const BuildingPlan& plan, ExportDatabase& db)
{
    // The number runs through all levels from the top, BASE included. The default plan has 7
    // levels of 16 points, so the roof holds 1 to 16 and BASE 97 to 112. The midspan points of the
    // secondary beams get no joint.
    ExportTable& table = db.Table("Objects and Elements - Joints");
    int element = 0;
    for (const PlanStory& story : plan.Stories())
        for (const PlanPoint& point : plan.Points())
            table.Row({{"JointElem", std::to_string(++element)}, {"JointObject", point.label}, {"Story", story.name},
                       {"GlobalX", point.x}, {"GlobalY", point.y}, {"GlobalZ", story.elevation}});
}

// EtFileText names the same ground story in its preferences, so the database and the text must
// agree on STORY1.
void GeneralStructuralInformation(const BuildingPlan&, ExportDatabase& db)
{
    db.Table("Preferences - General Structural Information")
        .Row({{"Item", "Ground Story"}, {"Data", "STORY1"}})
        .Row({{"Item", "Transfer Story"}, {"Data", "None"}})
        .Row({{"Item", "Tall Building"}, {"Data", "No"}});
}

// The pier of a core wall: one per side of the core, whose two panels follow each other.
std::string PierOfWall(size_t index) { return "P" + std::to_string(index / 2 + 1); }

// The south side of the core has a door in its eastern half: the panel over it (the second wall)
// is the coupling beam S1 of its story, between pier P1 and the east side.
const size_t kSpandrelWall = 1;
// Ties the panel in AreaAssignmentsSummary to its section and design rows, which refer to the
// coupling beam by this label.
const char* const kSpandrelLabel = "S1";
const double kSpandrelDepth = 0.6;   // m

// Finds the coordinates of a wall's end. Walls run between core corners and midpoints, which are
// all in the plan; a midspan point of the secondary beams is not, and would end in the exception.
// The reference points into the plan and lasts as long as it does.
const PlanPoint& PlanPointNamed(const BuildingPlan& plan, const std::string& label)
{
    for (const PlanPoint& point : plan.Points())
        if (point.label == label) return point;
    throw std::runtime_error("no plan point " + label);
}

// The core's panels on every story, each with its pier, and the coupling beam over the door.
void AreaAssignmentsSummary(const BuildingPlan& plan, ExportDatabase& db)
{
    const FramePlan frame = FrameLines(plan);
    // Without a core the writer leaves before it asks for its table. The other wall, pier and
    // coupling beam writers begin in the same way.
    if (frame.walls.empty()) return;
    ExportTable& table = db.Table("Area Assignments Summary");
    for (const PlanStory& story : plan.Stories()) {
        if (story.name == "BASE") continue;
        for (size_t w = 0; w < frame.walls.size(); ++w) {
            const FrameLine& wall = frame.walls[w];
            const PlanPoint& a = PlanPointNamed(plan, wall.i);
            const PlanPoint& b = PlanPointNamed(plan, wall.j);
            double length = std::hypot(b.x - a.x, b.y - a.y);
            // Follows the panels counter-clockwise round the core: 0 on the south side, 90 on the
            // east, 180 on the north and -90 on the west.
            double angle = std::atan2(b.y - a.y, b.x - a.x) * 180.0 / 3.14159265358979;
            // A panel is either part of a pier or the coupling beam, not both. W2 carries S1 and
            // its story, and pier P1 is left with W1 alone; the other seven panels carry their
            // pier and no spandrel.
            const bool spandrel = w == kSpandrelWall;
            table.Row({{"Area", wall.label}, {"AreaType", "Wall"}, {"AxisAngle", angle},
                       {"CentroidX", (a.x + b.x) / 2}, {"CentroidY", (a.y + b.y) / 2},
                       {"CentroidZ", story.elevation - story.height / 2}, {"Diaphragm", "None"},
                       {"MassPerArea", 0.0}, {"MeshOption", "Default"}, {"NumCorners", 4.0},
                       {"ObjectArea", length * story.height}, {"Perimeter", 2 * (length + story.height)},
                       {"Pier", spandrel ? "" : PierOfWall(w)}, {"PolarInertia", 0.0}, {"Section", wall.section},
                       {"SectionType", "Wall"}, {"Spandrel", spandrel ? kSpandrelLabel : ""},
                       {"SpandStory", spandrel ? story.name : ""}, {"Springs", "None"},
                       {"StiffMod", "None"}, {"Story", story.name}, {"TempLoad", "None"}, {"UnifLoad", "None"},
                       {"WindPress", "None"}});
        }
    }
}

void WallAssigns(const BuildingPlan& plan, ExportDatabase& db)
{
    const FramePlan frame = FrameLines(plan);
    if (frame.walls.empty()) return;
    ExportTable& table = db.Table("Wall/Slab/Deck/Opening Assigns");
    for (const PlanStory& story : plan.Stories()) {
        if (story.name == "BASE") continue;
        for (const FrameLine& wall : frame.walls)
            table.Row({{"Story", story.name}, {"Area", wall.label}, {"AreaType", "Wall"}, {"SectionType", "Wall"},
                       {"Section", wall.section}});
    }
}

// The core's piers: grade II for the two lowest stories (the strengthened zone), the program's
// own grade above.
void PierOverwrites(const BuildingPlan& plan, ExportDatabase& db)
{
    const FramePlan frame = FrameLines(plan);
    if (frame.walls.empty()) return;
    ExportTable& table = db.Table("Pier Overwrites - Chinese 2002");
    // BASE is the last story in the plan, so leaving out one at the end leaves the real stories.
    const size_t count = plan.Stories().size() - 1;   // without BASE
    for (size_t s = 0; s < count; ++s) {
        const PlanStory& story = plan.Stories()[s];
        // The stories count from the top, so the zone is the last two: with 6 stories, s is 4 and
        // 5, which are STORY2 and STORY1. Adding 2 on the left avoids subtracting from an unsigned
        // count, which would wrap round for a building of one story.
        bool zone = s + 2 >= count;
        // Steps over pairs of panels, so each pier gets one row per story: walls 0, 2, 4 and 6
        // give P1 to P4.
        for (size_t w = 0; w < frame.walls.size(); w += 2)
            table.Row({{"Story", story.name}, {"PierLbl", PierOfWall(w)}, {"DsgnActive", "Yes"},
                       {"Design/Check", "Design"}, {"PierSecType", "Uniform Reinforcing"}, {"MZRBarLayers", "2"},
                       {"MZVertRBarSize", "12"}, {"MZVertRBarSpcng", 0.2}, {"MZVertRBarFy", 360000.0},
                       {"SeisGrade", zone ? "Grade II" : "ProgCalc"}, {"BotStrWall?", zone ? "Yes" : "No"},
                       {"ShortLimbWall?", "No"}, {"CompliShrWall?", "No"}, {"MMF", 1.0}, {"SMF", 1.0}});
    }
}

// The coupling beam over the core's door on every story.
void SpandrelSectionProperties(const BuildingPlan& plan, ExportDatabase& db)
{
    const FramePlan frame = FrameLines(plan);
    // Checks that the panel exists before it is indexed below, which also covers a plan without a
    // core.
    if (frame.walls.size() <= kSpandrelWall) return;
    const FrameLine& wall = frame.walls[kSpandrelWall];
    const PlanPoint& a = PlanPointNamed(plan, wall.i);
    const PlanPoint& b = PlanPointNamed(plan, wall.j);
    ExportTable& table = db.Table("Spandrel Section Properties");
    for (const PlanStory& story : plan.Stories()) {
        if (story.name == "BASE") continue;
        // The beam hangs from the floor, so its centre lies half its depth below: 4.5 - 0.3 = 4.2
        // m on STORY1. The left end is the midpoint of the south side and the right end its
        // eastern corner.
        double z = story.elevation - kSpandrelDepth / 2;
        table.Row({{"Story", story.name}, {"Spandrel", kSpandrelLabel}, {"NumAreaObj", 1}, {"NumLineObj", 0},
                   {"Length", std::hypot(b.x - a.x, b.y - a.y)}, {"DepthLeft", kSpandrelDepth}, {"ThickLeft", 0.25},
                   {"DepthRight", kSpandrelDepth}, {"ThickRight", 0.25}, {"Material", "C30"}, {"CGLeftX", a.x},
                   {"CGLeftY", a.y}, {"CGLeftZ", z}, {"CGRightX", b.x}, {"CGRightY", b.y}, {"CGRightZ", z}});
    }
}

// How much of the building stands above a story (0 to 1): the design values grow towards the base.
double ShareAbove(const BuildingPlan& plan, const PlanStory& story)
{
    // Counts the story's own height as standing above its foot, so STORY1 gets exactly 1 and the
    // roof of the default building 3.3 / 21 = 0.157, never 0.
    const double top = plan.Stories().front().elevation;
    return top > 0.0 ? (top - story.elevation + story.height) / top : 1.0;
}

// The core's piers at their top and bottom stations: edge steel (m2), shear steel (m2/m), the
// shear-zone lengths (m) and the stirrup ratios of a design in grade II.
void PierDesign(const BuildingPlan& plan, ExportDatabase& db)
{
    const FramePlan frame = FrameLines(plan);
    if (frame.walls.empty()) return;
    ExportTable& table = db.Table("Shearwalls - UM/HC Symm Reinf Pier Data - Chinese 2002");
    for (const PlanStory& story : plan.Stories()) {
        if (story.name == "BASE") continue;
        const double share = ShareAbove(plan, story);
        // One design per pier and not per panel, hence the step of 2. Each has two rows, for its
        // top and its bottom station.
        for (size_t w = 0; w < frame.walls.size(); w += 2) {
            const char* stations[] = {"Top", "Bottom"};
            for (int k = 0; k < 2; ++k) {
                // On STORY1 this gives 0.0024 at the top and 0.0026 at the bottom, on the roof of
                // the default building about 0.0009 and 0.0011.
                const double as = 0.0006 + 0.0018 * share + 0.0002 * k;   // more at the bottom station
                table.Row({{"Story", story.name}, {"PierLbl", PierOfWall(w)}, {"LegLbl", "Leg 1"},
                           {"StnLoc", stations[k]}, {"EdgeMembLeft", 0.5}, {"EdgeMembRt", 0.5}, {"AsLeft", as},
                           {"AsRt", as * 0.9}, {"AvShear", 0.00025 + 0.0003 * share}, {"Rho_vLeft", 0.0025},
                           {"Rho_vRt", 0.0025}, {"ShrZoneLeft", 0.4 + 0.2 * share},
                           {"ShrZoneRt", 0.4 + 0.2 * share}, {"Message", "No Message"}});
            }
        }
    }
}

// The coupling beam over the core's door at its left and right ends: flexural steel (m2) and
// vertical shear steel (m2/m).
void SpandrelDesign(const BuildingPlan& plan, ExportDatabase& db)
{
    const FramePlan frame = FrameLines(plan);
    if (frame.walls.size() <= kSpandrelWall) return;
    ExportTable& flexure = db.Table("Shearwalls - Spandrel Flexure Data - Chinese 2002");
    ExportTable& shear = db.Table("Shearwalls - Spandrel Shear Data - Chinese 2002");
    for (const PlanStory& story : plan.Stories()) {
        if (story.name == "BASE") continue;
        const double share = ShareAbove(plan, story);
        for (const char* station : {"Left", "Right"}) {
            // Reaches 0.0009 on STORY1, where the share is 1. The bottom steel is 0.8 of it, and
            // both ratios divide by the same 0.25 x 0.55 m2.
            const double steel = 0.0003 + 0.0006 * share;
            flexure.Row({{"Story", story.name}, {"SpandLbl", kSpandrelLabel}, {"StnLoc", station},
                         {"TopSteel", steel}, {"TopStlRatio", steel / (0.25 * 0.55)}, {"TopStlCombo", "COMB2"},
                         {"MuTop", -180.0 * share}, {"BotSteel", steel * 0.8}, {"BotStlRatio", steel * 0.8 / (0.25 * 0.55)},
                         {"BotStlCombo", "COMB3"}, {"MuBot", 150.0 * share}, {"Message", "No Message"}});
            // The capacity is the sum of its two parts, 95 + 260 = 355, and the shear of at most
            // 220 stays below it on every story.
            shear.Row({{"Story", story.name}, {"SpandLbl", kSpandrelLabel}, {"StnLoc", station},
                       {"AVert", 0.0004 + 0.0008 * share}, {"AHorz", 0.0}, {"ShearCombo", "COMB3"},
                       {"Vu", 220.0 * share}, {"CapVc", 95.0}, {"CapVs", 260.0}, {"CapVn", 355.0},
                       {"Message", "No Message"}});
        }
    }
}

// The shear along every concrete beam of every story for two combinations at both ends and the
// middle (kN): a uniform load's shear, larger on the lower stories.
void BeamDesignForces(const BuildingPlan& plan, ExportDatabase& db)
{
    const FramePlan frame = FrameLines(plan);
    ExportTable& table = db.Table("Beam Design Forces");
    for (const PlanStory& story : plan.Stories()) {
        if (story.name == "BASE") continue;
        for (const FrameLine& line : frame.lines) {
            if (!IsBeam(line)) continue;
            const double w = line.kind == FrameLine::kSecondary ? 18.0 : 32.0;   // kN/m
            for (const char* combo : {"COMB1", "COMB2"}) {
                // Tells the two combinations apart by the digit at the end of the name, its fifth
                // character. Another combination in the list above would take the 1.15 unless it
                // too ended in 1 at that place.
                const double factor = combo[4] == '1' ? 1.0 : 1.15;
                const double end = w * line.length / 2.0 * factor;
                const double locs[] = {0.0, line.length / 2.0, line.length};
                // The shear changes sign at midspan. For a main beam of 7.2 m the end value is 32
                // x 7.2 / 2 = 115.2, so COMB1 reads -115.2, 0, 115.2 and COMB2 ends at 132.5.
                const double v2[] = {-end, 0.0, end};
                for (int k = 0; k < 3; ++k)
                    table.Row({{"Story", story.name}, {"Beam", line.label}, {"Load", combo}, {"Loc", locs[k]},
                               {"P", 0.0}, {"V2", v2[k]}, {"V3", 0.0}, {"T", 0.0}, {"M2", 0.0},
                               {"M3", k == 1 ? w * line.length * line.length / 8.0 * factor : -w * line.length * line.length / 12.0}});
            }
        }
    }
}

// The column forces at the foot and the head of every column for two combinations (kN).
void ColumnForces(const BuildingPlan& plan, ExportDatabase& db)
{
    const FramePlan frame = FrameLines(plan);
    ExportTable& table = db.Table("Column Forces");
    for (const PlanStory& story : plan.Stories()) {
        if (story.name == "BASE") continue;
        const double share = ShareAbove(plan, story);
        // Starts again on each story, so a column keeps its place in the cycle from floor to floor
        // and only the share changes its shear.
        int n = 0;
        for (const FrameLine& line : frame.lines) {
            if (line.kind != FrameLine::kColumn) continue;
            // Four base values in turn, 35, 38, 41 and 44, so that neighbouring columns differ.
            const double v = (35.0 + 3.0 * (n++ % 4)) * share;
            for (const char* combo : {"COMB1", "COMB3"}) {
                // COMB3 turns V2 and M3 round and enlarges them, while V3 and M2 stay the same.
                // The first column of STORY1 has a V2 of 35 in COMB1 and of -49 in COMB3.
                const double sign = combo[4] == '1' ? 1.0 : -1.4;
                // The foot and the head get the same forces and moments; only Loc differs.
                for (double loc : {0.0, story.height})
                    table.Row({{"Story", story.name}, {"Column", line.label}, {"Load", combo}, {"Loc", loc},
                               {"P", -2400.0 * share}, {"V2", v * sign}, {"V3", 0.6 * v}, {"T", 0.0},
                               {"M2", 0.6 * v * story.height / 2.0}, {"M3", v * sign * story.height / 2.0}});
            }
        }
    }
}

// Seismic intensity 7 (0.10 g) in the response spectrum and in the static seismic cases.
void SeismicFunctions(const BuildingPlan& plan, ExportDatabase& db)
{
    ExportTable& spectrum = db.Table("RS Function Chinese 2002");
    const double periods[] = {0.0, 0.1, 0.35, 1.0, 3.0, 6.0};
    // Pairs with the periods above, entry by entry. The curve starts at 0.45 of the maximum 0.08,
    // is flat from 0.1 s to Tg at 0.35 s and falls from there; at 1 s it is 0.08 x 0.35^0.9 =
    // 0.031.
    const double alphas[] = {0.036, 0.08, 0.08, 0.031, 0.011, 0.009};
    for (int k = 0; k < 6; ++k)
        spectrum.Row({{"Name", "FUNC1"}, {"Period", periods[k]}, {"Alpha", alphas[k]}, {"AlphaMax", 0.08},
                      {"DampRatio", 0.05}, {"PTDF", 1.0}, {"SI", "7"}, {"SortID", k + 1}, {"Tg", 0.35}});
    const std::string top = plan.Stories().front().name;
    ExportTable& cases = db.Table("Auto Seismic Chinese 2002");
    // One case per direction, both spanning the whole height from BASE to the top story. AlphaMax
    // and Tg repeat the values of the spectrum and must change with them.
    for (const char* dir : {"X", "Y"})
        cases.Row({{"Case", std::string("EQ") + dir}, {"Dir", dir}, {"EccRatio", 0.05}, {"EccOverrides", "No"},
                   {"PeriodCalc", "Prog Calc"}, {"UserT1", 0.0}, {"TopStory", top}, {"BotStory", "BASE"},
                   {"AlphaMax", 0.08}, {"DampRatio", 0.05}, {"Tg", 0.35}, {"SI", "7"}, {"PTDF", 1.0},
                   {"ENHANCEFAC", 1.0}, {"TUsed", "0.65"}});
}

// Beams hang from their top (cardinal point 8) with their joints at the floor; columns stand at
// their centroid without offsets.
void FrameOffsets(const BuildingPlan& plan, ExportDatabase& db)
{
    const FramePlan frame = FrameLines(plan);
    ExportTable& table = db.Table("Frame Offset Assignments");
    for (const PlanStory& story : plan.Stories()) {
        if (story.name == "BASE") continue;
        for (const FrameLine& line : frame.lines) {
            // Braces get no offset row, so what is left is a beam or a column, and one flag is
            // enough to choose the cardinal point.
            if (line.kind == FrameLine::kBrace) continue;
            const bool beam = IsBeam(line);
            table.Row({{"Story", story.name}, {"Line", line.label}, {"LineType", LineTypeOf(line.kind)},
                       {"AlongLength", "Auto"}, {"LengthI", 0.0}, {"LengthJ", 0.0}, {"RZFactor", 0.0},
                       {"CardinalPoint", beam ? 8.0 : 10.0}, {"JtOffCSys", "Global"}, {"JtOffsetXI", 0.0},
                       {"JtOffsetYI", 0.0}, {"JtOffsetZI", 0.0}, {"JtOffsetXJ", 0.0}, {"JtOffsetYJ", 0.0},
                       {"JtOffsetZJ", 0.0}, {"Mirror2", "No"}, {"TransStiff", "Yes"}});
        }
    }
}

// One signature for all writers lets them stand in a single array. That is why writers with fixed
// contents still take a plan, which they leave unnamed.
typedef void (*TableWriter)(const BuildingPlan&, ExportDatabase&);

// The tables in the order an export lists them.
const TableWriter kTableWriters[] = {
    ControlParameters, StoryData, Grids, MaterialProperties, FrameSectionProperties, ConcreteProperties,
    ShellSectionProperties, PointCoordinates, Connectivity, FrameAssignments, FrameAutoMesh, FrameLocalAxes,
    FrameDistributedLoads, FramePointLoads, StaticLoadCases, LoadCombinations, SupportReactions, Joints,
    GeneralStructuralInformation, AreaAssignmentsSummary, WallAssigns, PierOverwrites, SpandrelSectionProperties,
    ShearWallDesignPreferences, ColumnDesign, FrameDesignOverwrites, BeamDesign, SpandrelOverwrites, PierDesign,
    SpandrelDesign, BeamDesignForces, ColumnForces, SeismicFunctions, FrameOffsets,
};

}  // namespace

// A writer takes effect only through its entry in kTableWriters. The writers do not read what
// others have written, so their order sets the order of the tables and not their contents.
void WriteExportTables(const BuildingPlan& plan, ExportDatabase& database)
{
    for (TableWriter write : kTableWriters) write(plan, database);
}

// Builds the text in memory without touching a file. The version comes from the same constant as
// in the Control Parameters table, while the units and the ground story are written out and must
// be kept in line with the tables by hand.
std::string EtFileText(const BuildingPlan& plan)
{
    std::string text;
    // Ends lines with a carriage return and a line feed itself, which is why the file is opened in
    // binary mode: text mode on Windows would add a second carriage return.
    auto line = [&text](const std::string& s) { text += s + "\r\n"; };
    line("$ File generated by rcmodel-genexport");
    line("");
    line("$ PROGRAM INFORMATION");
    line(std::string("  PROGRAM  \"ETABS\"  VERSION \"") + kVersion + "\"");
    line("");
    line("$ CONTROLS");
    line("  UNITS  \"KN\"  \"M\"");
    line("");
    line("$ STORIES - IN SEQUENCE FROM TOP");
    for (const PlanStory& story : plan.Stories()) {
        char buffer[160];
        // The ground row gives an elevation, the stories above only their height and the story
        // they repeat, so their elevations follow by adding up from BASE. %g drops trailing zeros
        // and writes 3.3 and not 3.300000. snprintf cuts a line off at the size of the buffer and
        // does not write past it.
        if (story.name == "BASE")
            std::snprintf(buffer, sizeof(buffer), "  STORY \"%s\"  ELEV %g", story.name.c_str(), story.elevation);
        else
            std::snprintf(buffer, sizeof(buffer), "  STORY \"%s\"  HEIGHT %g  SIMILARTO \"%s\"", story.name.c_str(),
                          story.height, story.similarTo.c_str());
        line(buffer);
    }
    line("");
    line("$ GENERAL DESIGN PREFERENCES");
    line("  GENERALPREFERENCE  GROUNDSTORY \"STORY1\"");
    line("  GENERALPREFERENCE  CONSIDERPDELTA \"Yes\"");
    line("");
    line("$ CONCRETE DESIGN PREFERENCES");
    line("  CONCRETEPREFERENCE  CODE \"Chinese 2002\"");
    line("  CONCRETEPREFERENCE  SEISMICGRADE \"II\"");
    line("");
    line("$ END OF MODEL FILE");
    return text;
}

// The model name is the stem of both files, which differ only in their ending. Throws
// std::runtime_error when the folder cannot be made or the text cannot be written.
void WriteEtabsExport(const BuildingPlan& plan, const std::string& folder, const std::string& model)
{
    std::error_code error;
    // A folder that is already there is not an error, so an export can be written into it again.
    // Missing parent folders are made as well.
    std::filesystem::create_directories(folder, error);
    if (error) throw std::runtime_error("cannot make the folder " + folder + ": " + error.message());
    ExportDatabase database;
    WriteExportTables(plan, database);
    // The database is saved before the text, so a failure in the text leaves the database file
    // behind.
    database.WriteSqlite(folder + "/" + model + ".mdb");
    std::string etPath = folder + "/" + model + ".$et";
    std::ofstream et(etPath, std::ios::binary);
    et << EtFileText(plan);
    // Closing comes before the check, because buffered text may reach the disk only now. The one
    // test then catches a failed open, a failed write and a failed flush, since the stream keeps
    // its error state.
    et.close();
    if (!et) throw std::runtime_error("cannot write " + etPath);
}
