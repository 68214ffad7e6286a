// Points, member templates and frame members of the model import.
#include "import/CEtabsImporter.h"
#include "import/ImportMessages.h"
#include "import/ModelTableSteps.h"
#include "import/SkippedRows.h"
#include "import/StoryLookup.h"
#include "import/db/CADODataBase.h"
#include "import/tables/CBeamConnectivitySet.h"
#include "import/tables/CColumnBraceConnectivitySet.h"
#include "import/tables/CFrameAssignmentsSummarySet.h"
#include "import/tables/CFrameReleaseAssignmentsSet.h"
#include "import/tables/CFrameSectionAssignmentsSet.h"
#include "import/tables/CPointCoordinatesSet.h"
#include "import/tables/CWallConnectivitySet.h"
#include "model/members/RbBeamSpan.h"
#include "model/members/RbColumn.h"
#include "model/members/RbWall.h"
#include "model/structure/RbStructure.h"
#include "platform/CException.h"
#include "platform/Runtime.h"

#include <climits>

namespace {

std::string Key(const CString& text) { return std::string(text, text.GetLength()); }

// Names compared as the model compares them: ASCII letters without case, two-byte pairs as they are.
std::string KeyNoCase(CString text)
{
    text.MakeUpper();
    return Key(text);
}

// The label with every byte that is not a decimal digit turned into "0": "P5" gives "05".
CString DigitsOfLabel(const CString& label)
{
    CString digits = label;
    for (int i = 0; i < digits.GetLength(); ++i)
        if (digits[i] < '0' || digits[i] > '9') digits.SetAt(i, '0');
    return digits;
}

bool NodeTaken(const RbAxisNodeMap& nodes, int id)
{
    CPoint2d ignored;
    return nodes.GetPointOfId(id, &ignored) != 0;
}

// The lowest free id above every id given so far; when the ids have reached the top of the range,
// the lowest free one from 1 up.
int FreeNodeId(const RbAxisNodeMap& nodes, int highest)
{
    if (highest < INT_MAX) return highest + 1;
    int id = 1;
    while (NodeTaken(nodes, id)) ++id;
    return id;
}

// The node id of a new point: its label's digits, with zeros appended while that id is taken. A label
// whose digits form 0 (0 names no node), or whose id cannot grow by a zero without leaving the
// 32-bit range, takes a free id instead, so every point gets an id of its own.
int NewNodeId(const RbAxisNodeMap& nodes, CString& text, int highest)
{
    int id = RcAtoi(text);
    while (id == 0 || NodeTaken(nodes, id)) {
        if (id <= 0 || id > INT_MAX / 10) {
            id = FreeNodeId(nodes, highest);
            text.Format("%d", id);
            break;
        }
        text += "0";
        id = RcAtoi(text);
    }
    return id;
}

// The first template of each name (names without case), for the frame rows that name them.
template <class T>
std::unordered_map<std::string, T*> TemplatesByName(const CMyArray<T*, T*>& templates)
{
    std::unordered_map<std::string, T*> byName;
    for (int i = 0; i < templates.GetSize(); ++i)
        if (templates[i]) byName.emplace(KeyNoCase(templates[i]->GetName()), templates[i]);
    return byName;
}

template <class T>
T* FindTemplate(const std::unordered_map<std::string, T*>& byName, const CString& name)
{
    auto found = byName.find(KeyNoCase(name));
    return found == byName.end() ? nullptr : found->second;
}

// TRUE when the two nodes of a span are one node, or two at one place: a beam of no length. An
// end that names no node is left to the steps that know it.
bool EndsCoincide(const RbAxisNodeMap& nodes, int start, int end)
{
    if (start == 0 || end == 0) return false;
    if (start == end) return true;
    CPoint2d a, b;
    return nodes.GetPointOfId(start, &a) && nodes.GetPointOfId(end, &b) && a == b;
}

// A frame line is one member of its story: a second row of it would place the member twice. The
// story, label and type are compared without case, as the row finds its story and template.
bool IsRepeatedLine(CSkippedRows& skipped, const CFrameAssignmentsSummarySet& row)
{
    return skipped.Repeated({{"Story", row.Story}, {"Line", row.Line}, {"LineType", row.LineType}}, true);
}

// The key of a release row: story, line and line type without case, as the database compares them.
std::string ReleaseKey(const CString& story, const CString& line, const CString& lineType)
{
    return KeyNoCase(story) + '\0' + KeyNoCase(line) + '\0' + KeyNoCase(lineType);
}

struct CFrameRowContext
{
    const CModelImportContext& context;
    std::unordered_map<std::string, RbBeamSpan*> beams;
    std::unordered_map<std::string, RbColumn*> columns;
    std::unordered_map<std::string, int> lastSectionOfName;
    // The M3 text of the first release row of each frame line, read once rather than queried for
    // every released beam; an export without the table releases nothing.
    std::unordered_map<std::string, CString> momentReleases;
    CFrameReleaseAssignmentsSet releases;

    CFrameRowContext(const CModelImportContext& c, const CMyArray<RbBeamSpan*, RbBeamSpan*>& beamTemplates,
                     const CMyArray<RbColumn*, RbColumn*>& columnTemplates)
        : context(c), beams(TemplatesByName(beamTemplates)), columns(TemplatesByName(columnTemplates)),
          releases(c.pDatabase)
    {
        const CMyArray<CSectionRecord*, CSectionRecord*>& sections = c.pStructure->m_arSections;
        for (int i = 0; i < sections.GetSize(); ++i)
            if (sections[i]) lastSectionOfName[Key(sections[i]->GetSectionName())] = i;
    }

    void ReadReleases()
    {
        if (!context.HasTable(releases.GetDefaultSQL()) || !releases.Open()) return;
        for (releases.MoveFirst(); !releases.IsEOF(); releases.MoveNext())
            momentReleases.emplace(ReleaseKey(releases.Story, releases.Line, releases.LineType), releases.M3);
        releases.Close();
    }

    // The index of the last section record of that name (names byte for byte), or -1.
    int SectionIndex(const CString& name) const
    {
        auto found = lastSectionOfName.find(Key(name));
        return found == lastSectionOfName.end() ? -1 : found->second;
    }

    // A beam released for moment at an end carries no frame action: type 2.
    bool HasMomentRelease(const CFrameAssignmentsSummarySet& row) const
    {
        auto found = momentReleases.find(ReleaseKey(row.Story, row.Line, row.LineType));
        return found != momentReleases.end() && !found->second.IsEmpty();
    }
};

enum FrameRowKind { kindOther, kindBeam, kindColumn, kindBrace };

FrameRowKind KindOfLineType(const CString& lineType)
{
    if (_mbsicmp(lineType, "Beam") == 0) return kindBeam;
    if (_mbsicmp(lineType, "Column") == 0) return kindColumn;
    if (_mbsicmp(lineType, "Brace") == 0) return kindBrace;
    return kindOther;
}

void PlaceColumn(const RbColumn& source, RbStory* story, int section, bool concrete, float axisAngle)
{
    RbColumn* column = new RbColumn(source);
    story->GetColumnArray().Add(column);
    column->SetOwner(story);
    column->SetType(concrete ? 1 : 0x81);
    column->SetAngle(axisAngle * kRadiansPerDegree);
    column->SetSize(static_cast<DWORD>(section) << 16);
}

void PlaceBeam(CFrameRowContext& rows, const RbBeamSpan& source, RbStory* story, int section,
               const CFrameAssignmentsSummarySet& row)
{
    RbBeamSpan* beam = new RbBeamSpan(source);
    CMyArray<RbBeamSpan*, RbBeamSpan*>& spans = story->GetBeamSpanArray();
    beam->SetID(spans.Add(beam) + 1);
    beam->SetOwner(story);
    beam->SetSize(static_cast<DWORD>(section) << 16);
    beam->SetDesignSect(row.DesignSect);
    if (_mbscmp(row.Releases, "Yes") == 0 && rows.HasMomentRelease(row)) beam->SetType(2);
}

}  // namespace

int CFrameImportLists::NodeOfPoint(const CString& label) const
{
    auto found = points.find(Key(label));
    return found == points.end() ? 0 : found->second.nNode;
}

int CFrameImportLists::FirstPointRecord(const CString& label) const
{
    auto found = points.find(Key(label));
    return found == points.end() ? -1 : found->second.nRecord;
}

float CFrameImportLists::DZBelowOfPoint(const CString& label) const
{
    int i = FirstPointRecord(label);
    return i < 0 ? 0.0f : static_cast<float>(pStructure->m_arPointCoordinates[i].m_dDZBelow);
}

void ReadPoints(const CModelImportContext& context, CFrameImportLists& lists)
{
    RbStructure& structure = *context.pStructure;
    lists.pStructure = &structure;
    CPointCoordinatesSet rs(context.pDatabase);
    const CString table = rs.GetDefaultSQL();
    context.ShowTableText(table);
    if (!rs.Open()) AfxThrowUserException();
    const long rows = rs.GetRecordCount();
    if (rows > 0) lists.points.reserve(static_cast<size_t>(rows));
    int highest = 0, row = 0;
    // A label given again would make a second node that no member reaches, and move the label's
    // node to it; the members are placed on the first.
    CSkippedRows repeated(context.pNotification, table);
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
        // A point the model cannot place is no point at all: no record, no node, and the members
        // that name it find no end there.
        if (!context.RowLengthsFit(table, ++row, rs.Point,
                                   {{"X", rs.X}, {"Y", rs.Y}, {"DZBelow", rs.DZBelow}}))
            continue;
        if (repeated.Repeated({{"Point", rs.Point}}, false)) continue;
        CPointCoordinatesData record;
        record.m_strPoint = rs.Point;
        record.m_dX = rs.X;
        record.m_dY = rs.Y;
        record.m_dDZBelow = rs.DZBelow;
        int index = structure.m_arPointCoordinates.Add(record);
        CString text = DigitsOfLabel(rs.Point);
        int id = NewNodeId(structure.m_mapAxisNode, text, highest);
        if (id > highest) highest = id;
        lists.points.emplace(Key(rs.Point), CFrameImportLists::tagPointEntry{index, id});
        structure.m_mapAxisNode.SetAt(id, CPoint2d(context.Length(rs.X), context.Length(rs.Y)));
    }
    repeated.Report();
    rs.Close();
}

void ReadFrameTemplates(const CModelImportContext& context, CFrameImportLists& lists,
                        CMyArray<RbBeamSpan*, RbBeamSpan*>& beams, CMyArray<RbColumn*, RbColumn*>& columns,
                        CMyArray<RbColumn*, RbColumn*>& braces)
{
    lists.beamEndNodes.RemoveAll();
    lists.firstBeamEndNodes.clear();
    CBeamConnectivitySet beamRows(context.pDatabase);
    context.ShowTableText(beamRows.GetDefaultSQL());
    if (!context.HasTable(beamRows.GetDefaultSQL())) {
        context.ShowMissingTable();
    } else if (beamRows.Open()) {
        for (beamRows.MoveFirst(); !beamRows.IsEOF(); beamRows.MoveNext()) {
            RbBeamSpan* beam = new RbBeamSpan;
            beam->SetID(beams.Add(beam) + 1);
            beam->SetName(beamRows.Beam);
            beam->SetOriginName(beamRows.Beam);
            CFrameImportLists::tagBeamEndNodes ends;
            ends.strName = beamRows.Beam;
            ends.nStartNode = lists.NodeOfPoint(beamRows.IEndPt);
            ends.nEndNode = lists.NodeOfPoint(beamRows.JEndPt);
            beam->SetStartNode(ends.nStartNode);
            beam->SetEndNode(ends.nEndNode);
            lists.firstBeamEndNodes.emplace(Key(ends.strName), lists.beamEndNodes.Add(ends));
        }
        beamRows.Close();
    }

    CColumnBraceConnectivitySet rows(1, context.pDatabase);
    context.ShowTableText(rows.GetDefaultSQL());
    if (!context.HasTable(rows.GetDefaultSQL())) {
        context.ShowMissingTable();
    } else if (rows.Open()) {
        for (rows.MoveFirst(); !rows.IsEOF(); rows.MoveNext()) {
            RbColumn* column = new RbColumn;
            columns.Add(column);
            column->SetName(rows.Column);
            column->SetNode(lists.NodeOfPoint(rows.IEndPt));
            column->SetUpperNode(lists.NodeOfPoint(rows.JEndPt));
            float zI = context.Length(lists.DZBelowOfPoint(rows.IEndPt));
            float zJ = context.Length(lists.DZBelowOfPoint(rows.JEndPt));
            column->SetRelElevation(-zI, -zJ);
        }
    }
    rows.Close();

    rows.SetIsColumn(0);
    context.ShowTableText(rows.GetDefaultSQL());
    if (!context.HasTable(rows.GetDefaultSQL()) || !rows.Open()) {
        context.ShowMissingTable();
        return;
    }
    for (rows.MoveFirst(); !rows.IsEOF(); rows.MoveNext()) {
        RbColumn* brace = new RbColumn;
        braces.Add(brace);
        brace->SetName(rows.Column);
        brace->SetNode(lists.NodeOfPoint(rows.IEndPt));
        brace->SetUpperNode(lists.NodeOfPoint(rows.JEndPt));
    }
    rows.Close();
}

void ReadWallTemplates(const CModelImportContext& context, const CFrameImportLists& lists,
                       CMyArray<RbWall*, RbWall*>& walls,
                       CArray<tagWallConnectivityData, const tagWallConnectivityData&>& records)
{
    records.RemoveAll();
    CWallConnectivitySet rs(context.pDatabase);
    context.ShowTableText(rs.GetDefaultSQL());
    if (!context.HasTable(rs.GetDefaultSQL()) || !rs.Open()) {
        context.ShowMissingTable();
        context.StepProgress();
        return;
    }
    const CArray<CPointCoordinatesData, const CPointCoordinatesData&>& points = context.pStructure->m_arPointCoordinates;
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
        RbWall* wall = new RbWall;
        wall->SetID(walls.Add(wall) + 1);
        wall->SetName(rs.Wall);
        wall->SetWallData(lists.NodeOfPoint(rs.Point1), lists.NodeOfPoint(rs.Point2), 0);
        // The corners in mm exactly as the axis nodes of the same points, which are formed from
        // the single-precision coordinates.
        CPoint2d pts[2];
        const CString* corners[2] = {&rs.Point1, &rs.Point2};
        for (int k = 0; k < 2; ++k) {
            int i = lists.FirstPointRecord(*corners[k]);
            if (i >= 0)
                pts[k] = CPoint2d(context.Length(static_cast<float>(points[i].m_dX)),
                                  context.Length(static_cast<float>(points[i].m_dY)));
        }
        float z1 = context.Length(lists.DZBelowOfPoint(rs.Point1));
        float z2 = context.Length(lists.DZBelowOfPoint(rs.Point2));
        float z3 = context.Length(lists.DZBelowOfPoint(rs.Point3));
        float z4 = context.Length(lists.DZBelowOfPoint(rs.Point4));
        wall->SetWallPointData(pts, 2);
        wall->SetRelElevation(-z4, -z3, -z1, -z2);
        tagWallConnectivityData record;
        record.strWall = rs.Wall;
        record.strPoint1 = rs.Point1;
        record.strPoint2 = rs.Point2;
        record.strPoint3 = rs.Point3;
        record.strPoint4 = rs.Point4;
        record.strPt1Story = rs.Pt1Story;
        record.strPt2Story = rs.Pt2Story;
        record.strPt3Story = rs.Pt3Story;
        record.strPt4Story = rs.Pt4Story;
        records.Add(record);
    }
    rs.Close();
    context.StepProgress();
}

BOOL ReadFrameMembers(const CModelImportContext& context, const CMyArray<RbBeamSpan*, RbBeamSpan*>& beams,
                      const CMyArray<RbColumn*, RbColumn*>& columns, const CMyArray<RbColumn*, RbColumn*>& braces)
{
    RbStructure& structure = *context.pStructure;
    CFrameRowContext rows(context, beams, columns);
    context.ShowTableText(rows.releases.GetDefaultSQL());
    CFrameAssignmentsSummarySet rs(context.pDatabase);
    if (context.HasTable(rs.GetDefaultSQL())) {
        if (!rs.Open()) AfxThrowUserException();
        rows.ReadReleases();
        context.BeginProgress(rs.GetRecordCount());
        // A row that names no story, section or template is passed over and counted; the rows after
        // it are read.
        CSkippedRows skipped(context.pNotification, rs.GetDefaultSQL());
        CStoryLookup stories(structure);
        int row = 0;
        for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
            ++row;
            LONG storyIndex = stories.IndexOf(rs.Story);
            if (storyIndex == RbStructure::kNoStory) {
                skipped.NoStory(rs.Story, true);
                context.StepProgress();
                continue;
            }
            RbStory* story = structure.m_arStories[storyIndex];
            FrameRowKind kind = KindOfLineType(rs.LineType);
            if (kind == kindOther) continue;
            if (kind == kindBrace && braces.GetSize() == 0) {
                ShowImportBox(ReportClass::Error, "不存在Brace Connectivity Data表，无法继续！可能是您未做钢框架设计！");
                rs.Close();
                context.pDatabase->Close();
                return FALSE;
            }
            const CString& section = _mbsicmp(rs.DesignSect, "N/A") == 0 ? rs.AnalysisSect : rs.DesignSect;
            int i = rows.SectionIndex(section);
            if (i < 0) {
                skipped.NoSection(section, true);
            } else if (kind == kindColumn) {
                const RbColumn* source = FindTemplate(rows.columns, rs.Line);
                if (source == nullptr)
                    skipped.NoMember(rs.Story, "柱", rs.Line);
                else if (context.RowNumbersFit(rs.GetDefaultSQL(), row, rs.Line, {{"AxisAngle", rs.AxisAngle}}, 1) &&
                         !IsRepeatedLine(skipped, rs))
                    PlaceColumn(*source, story, i, structure.m_arSections[i]->GetMaterialType() == 1, rs.AxisAngle);
            } else if (kind == kindBeam) {
                const RbBeamSpan* source = FindTemplate(rows.beams, rs.Line);
                if (source == nullptr)
                    skipped.NoMember(rs.Story, "梁", rs.Line);
                else if (EndsCoincide(structure.m_mapAxisNode, source->GetStartNode(), source->GetEndNode()))
                    skipped.Coincident(rs.Story, "梁", rs.Line);
                else if (!IsRepeatedLine(skipped, rs))
                    PlaceBeam(rows, *source, story, i, rs);
            }
            context.StepProgress();
        }
        context.EndProgress();
        skipped.Report();
        rs.Close();
    }
    context.StepProgress();
    structure.m_arFrameSectionAssigns.RemoveAll();
    return TRUE;
}

void ReadFrameSectionAssignments(const CModelImportContext& context, const CFrameImportLists& lists,
                                 const CMyArray<RbColumn*, RbColumn*>& columns,
                                 const CMyArray<RbColumn*, RbColumn*>& braces)
{
    CFrameSectionAssignmentsSet rs(context.pDatabase);
    context.ShowTableText(rs.GetDefaultSQL());
    if (!context.HasTable(rs.GetDefaultSQL())) {
        context.ShowMissingTable();
        return;
    }
    if (!rs.Open()) return;
    // One record per row: the array makes room for all of them at its first growth.
    const long rows = rs.GetRecordCount();
    if (rows > 0 && rows <= INT_MAX) context.pStructure->m_arFrameSectionAssigns.SetSize(0, static_cast<int>(rows));
    std::unordered_map<std::string, const RbColumn*> columnOfName, braceOfName;
    for (int i = 0; i < columns.GetSize(); ++i) columnOfName.emplace(Key(columns[i]->GetName()), columns[i]);
    for (int i = 0; i < braces.GetSize(); ++i) braceOfName.emplace(Key(braces[i]->GetName()), braces[i]);
    // One record per frame line and story, as the members are placed.
    CSkippedRows repeated(context.pNotification, rs.GetDefaultSQL());
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
        if (repeated.Repeated({{"Story", rs.Story}, {"Line", rs.Line}, {"LineType", rs.LineType}}, true)) continue;
        CFrameSectionAssignData record;
        record.m_strStory = rs.Story;
        record.m_strLine = rs.Line;
        record.m_strLineType = rs.LineType;
        record.m_strSectionType = rs.SectionType;
        record.m_strAutoSelect = rs.AutoSelect;
        record.m_strAnalysisSect = rs.AnalysisSect;
        record.m_strDesignProc = rs.DesignProc;
        record.m_strDesignSect = rs.DesignSect;
        // The ends of the frame line of the row's own kind: a column row never takes the nodes of a
        // beam that happens to bear the same label.
        FrameRowKind kind = KindOfLineType(rs.LineType);
        if (kind == kindBeam) {
            auto found = lists.firstBeamEndNodes.find(Key(rs.Line));
            if (found != lists.firstBeamEndNodes.end()) {
                record.m_nStartNode = lists.beamEndNodes[found->second].nStartNode;
                record.m_nEndNode = lists.beamEndNodes[found->second].nEndNode;
            }
        } else if (kind == kindColumn || kind == kindBrace) {
            const auto& byName = kind == kindColumn ? columnOfName : braceOfName;
            auto found = byName.find(Key(rs.Line));
            if (found != byName.end()) {
                record.m_nStartNode = found->second->GetID();
                record.m_nEndNode = found->second->GetUpperNode();
            }
        }
        context.pStructure->m_arFrameSectionAssigns.Add(record);
    }
    repeated.Report();
    rs.Close();
}

// Steps 10 to 14: points, the beam, column, brace and wall templates, the frame members on their
// stories and the frame section assignments.
int CEtabsImporter::ReadPointsAndFrameMembers(CADODataBase& db)
{
    const CModelImportContext context = StepContext(db);
    ReadPoints(context, m_frameLists);
    ReadFrameTemplates(context, m_frameLists, m_arBeamTemplates, m_arColumnTemplates, m_arBraceTemplates);
    ReadWallTemplates(context, m_frameLists, m_arWallTemplates, m_arWallConnectivity);
    if (!ReadFrameMembers(context, m_arBeamTemplates, m_arColumnTemplates, m_arBraceTemplates)) return 0;
    ReadFrameSectionAssignments(context, m_frameLists, m_arColumnTemplates, m_arBraceTemplates);
    return 1;
}
