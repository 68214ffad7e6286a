// Coordinate systems and grid lines of the model import.
#include "import/CCoordinateSystem.h"
#include "import/CEtabsImporter.h"
#include "import/ModelTableSteps.h"
#include "import/SkippedRows.h"
#include "import/db/CADOVariant.h"
#include "import/tables/CCoordinateSystemsSet.h"
#include "import/tables/CGeneralGridsSet.h"
#include "import/tables/CGridLinesSet.h"
#include "model/structure/RbStructure.h"

#include <cmath>
#include <vector>

namespace {

// Where a grid line stands before its system places it: far outside any building.
const double kUnplaced = 10000000000.0;

std::vector<CCoordinateSystem> ReadCoordinateSystems(const CModelImportContext& context)
{
    std::vector<CCoordinateSystem> systems;
    CCoordinateSystemsSet rs(context.pDatabase);
    context.ShowTableText(rs.GetDefaultSQL());
    if (context.HasTable(rs.GetDefaultSQL()) && rs.Open()) {
        // A system given twice would place its grid lines twice over.
        CSkippedRows repeated(context.pNotification, rs.GetDefaultSQL());
        int row = 0;
        for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
            if (!context.RowLengthsFit(rs.GetDefaultSQL(), ++row, rs.SysName, {{"X", rs.X}, {"Y", rs.Y}}) ||
                !context.RowNumbersFit(rs.GetDefaultSQL(), row, rs.SysName, {{"Rotation", rs.Rotation}}, 1) ||
                repeated.Repeated({{"SysName", rs.SysName}}, false))
                continue;
            CCoordinateSystem system;
            system.SetOrigin(CPoint2d(context.Length(rs.X), context.Length(rs.Y)));
            system.SetAngle(rs.Rotation);
            system.SetName(rs.SysName);
            systems.push_back(system);
        }
        repeated.Report();
    } else {
        context.ShowMissingTable();
    }
    rs.Close();
    return systems;
}

// The grid kind of a direction letter; an empty direction counts as X. GRID_TYPE_NONE for a letter
// that is no grid direction.
GRID_TYPE GridTypeOfDirection(const CString& direction)
{
    switch (direction.IsEmpty() ? 'X' : direction[0]) {
    case 'X': return GRID_TYPE_X;
    case 'Y': return GRID_TYPE_Y;
    case 'T': return GRID_TYPE_T;
    case 'R': return GRID_TYPE_R;
    default: return GRID_TYPE_NONE;
    }
}

void ReadGridLineRows(const CModelImportContext& context)
{
    CGridLinesSet rs(context.pDatabase);
    context.ShowTableText(rs.GetDefaultSQL());
    if (!context.HasTable(rs.GetDefaultSQL())) {
        context.ShowMissingTable();
        return;
    }
    if (!rs.Open()) return;
    // The id names one grid line of its system; a second row of it draws the line again.
    CSkippedRows repeated(context.pNotification, rs.GetDefaultSQL());
    int row = 0;
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
        ++row;
        GRID_TYPE type = GridTypeOfDirection(rs.GridDir);
        // ETABS writes no other direction; a row with one has no place in plan.
        if (type == GRID_TYPE_NONE) continue;
        // The coordinate of a radial grid is an angle in degrees, taken as it stands.
        if (!context.RowNumbersFit(rs.GetDefaultSQL(), row, rs.GridID, {{"GridCoord", rs.GridCoord}},
                                   type == GRID_TYPE_T ? 1 : context.wLengthCode))
            continue;
        if (repeated.Repeated({{"SysName", rs.SysName}, {"GridID", rs.GridID}}, false)) continue;
        CADOVariant raw;
        rs.GetFieldValue("GridCoord", raw);
        double c = 0.0;
        if (!raw.IsNull()) c = type == GRID_TYPE_T ? static_cast<double>(rs.GridCoord) : context.Length(rs.GridCoord);
        CPoint2d p1(kUnplaced, kUnplaced), p2(kUnplaced, kUnplaced);
        if (type == GRID_TYPE_X || type == GRID_TYPE_T) p1.x = p2.x = c;
        else p1.y = p2.y = c;
        RbGrid grid;
        grid.SetOwner(rs.SysName);
        grid.SetName(rs.GridID);
        grid.SetType(type);
        grid.SetPosition(p1, p2, nullptr);
        grid.SetPrimary(_mbsicmp(rs.GridType, "PRIMARY") == 0 ? 1 : 0);
        context.pStructure->m_arGridLines.Add(grid);
    }
    repeated.Report();
    rs.Close();
}

// The range of a system's grids along one direction; empty while no grid has widened it.
struct Extent
{
    double low = 0.0, high = 0.0;
    bool set = false;
    void Widen(double v)
    {
        if (!set || v < low) low = v;
        if (!set || v > high) high = v;
        set = true;
    }
};

// Places every grid of one system: lines of constant x run over the y range of the system and so
// on; a grid whose two ends meet (no range across it) is removed.
void PlaceSystemGrids(CArray<RbGrid, const RbGrid&>& grids, const CCoordinateSystem& system)
{
    // x: the coordinates of the X grids and the angles of the T grids; y: the Y grids and the radii.
    Extent x, y;
    std::vector<int> indices;
    for (int i = grids.GetSize() - 1; i >= 0; --i) {
        if (_mbscmp(grids[i].GetOwner(), system.GetName()) != 0) continue;
        indices.push_back(i);
        CPoint2d p1, p2, p3;
        GRID_TYPE type = static_cast<GRID_TYPE>(grids[i].GetPosition(&p1, &p2, &p3));
        if (type == GRID_TYPE_X || type == GRID_TYPE_T) x.Widen(p1.x);
        else y.Widen(p1.y);
    }
    const CPoint2d o = system.GetOrigin();
    const double r = system.GetAngle();
    for (int i : indices) {
        CPoint2d p1, p2, p3;
        GRID_TYPE type = static_cast<GRID_TYPE>(grids[i].GetPosition(&p1, &p2, &p3));
        switch (type) {
        case GRID_TYPE_Y:
            p1 = CPoint2d(x.low + o.x, p1.y + o.y);
            p2 = CPoint2d(x.high + o.x, p2.y + o.y);
            break;
        case GRID_TYPE_X:
            p1 = CPoint2d(p1.x + o.x, y.low + o.y);
            p2 = CPoint2d(p2.x + o.x, y.high + o.y);
            break;
        case GRID_TYPE_T: {
            double t = (r + p1.x) * kRadiansPerDegree;
            p1 = CPoint2d(o.x + y.low * std::cos(t), o.y + y.low * std::sin(t));
            p2 = CPoint2d(o.x + y.high * std::cos(t), o.y + y.high * std::sin(t));
            break;
        }
        default: {
            double c = p1.y;
            double a = (r + x.low) * kRadiansPerDegree, b = (r + x.high) * kRadiansPerDegree;
            p1 = CPoint2d(o.x + c * std::cos(a), o.y + c * std::sin(a));
            p2 = CPoint2d(o.x + c * std::cos(b), o.y + c * std::sin(b));
            break;
        }
        }
        if (p1 == p2) {
            grids.RemoveAt(i);
            continue;
        }
        if (r != 0.0 && (type == GRID_TYPE_X || type == GRID_TYPE_Y)) {
            p1.Rotate(r * kRadiansPerDegree, o);
            p2.Rotate(r * kRadiansPerDegree, o);
        }
        grids[i].SetPosition(p1, p2, type == GRID_TYPE_R ? &o : nullptr);
    }
}

bool GeneralGridFits(const CGeneralGridsSet& rs, WORD lengthCode)
{
    return NumberFits(lengthCode, rs.X1) && NumberFits(lengthCode, rs.Y1) && NumberFits(lengthCode, rs.X2) &&
           NumberFits(lengthCode, rs.Y2);
}

}  // namespace

void ReadGridLines(const CModelImportContext& context)
{
    std::vector<CCoordinateSystem> systems = ReadCoordinateSystems(context);
    if (systems.empty()) return;
    ReadGridLineRows(context);
    for (const CCoordinateSystem& system : systems) PlaceSystemGrids(context.pStructure->m_arGridLines, system);
}

void ReadGeneralGrids(const CModelImportContext& context)
{
    CGeneralGridsSet rs(context.pDatabase);
    context.ShowTableText(rs.GetDefaultSQL());
    if (!context.HasTable(rs.GetDefaultSQL())) {
        context.ShowMissingTable();
        return;
    }
    if (!rs.Open()) return;
    // Rows whose ends the model cannot hold get no slot; each is named once, on the way back. Nor
    // does a row that repeats the system and id of an earlier one, which would draw the line again.
    CSkippedRows repeated(context.pNotification, rs.GetDefaultSQL());
    std::vector<bool> repeats;
    int rows = 0, n = 0;
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
        ++rows;
        const bool fits = GeneralGridFits(rs, context.wLengthCode);
        repeats.push_back(fits && repeated.Repeated({{"SysName", rs.SysName}, {"GridID", rs.GridID}}, false));
        if (fits && !repeats.back()) ++n;
    }
    repeated.Report();
    CArray<RbGrid, const RbGrid&>& grids = context.pStructure->m_arGeneralGrids;
    int first = grids.GetSize();
    grids.SetSize(first + n);
    // Read from the last row back, into the slots from the last back: slot i holds row i.
    for (rs.MoveLast(); !rs.IsBOF(); rs.MovePrevious()) {
        const int row = rows--;
        if (!context.RowLengthsFit(rs.GetDefaultSQL(), row, rs.GridID,
                                   {{"X1", rs.X1}, {"Y1", rs.Y1}, {"X2", rs.X2}, {"Y2", rs.Y2}}) ||
            repeats[row - 1])
            continue;
        RbGrid& grid = grids[first + --n];
        grid.SetPosition(CPoint2d(context.Length(rs.X1), context.Length(rs.Y1)),
                         CPoint2d(context.Length(rs.X2), context.Length(rs.Y2)), nullptr);
        grid.SetName(rs.GridID);
        grid.SetOwner(rs.SysName);
        grid.SetPrimary(_mbscmp(rs.GridType, "Primary") == 0 ? 1 : 0);
    }
    rs.Close();
}

// Steps 4 and 5: the grid lines of the coordinate systems, then the general grids.
int CEtabsImporter::ReadGridSystems(CADODataBase& db)
{
    const CModelImportContext context = StepContext(db);
    ReadGridLines(context);
    ReadGeneralGrids(context);
    return 1;
}
