// A small building with two stories and a few members of every kind the story archives, for the
// archive tests: sections, grids, records, support reactions, divided and imported spans, columns,
// walls, spandrels and loads.
#pragma once

#include "tests/model/BeamSpanFixture.h"
#include "tests/model/structure/ModelFixture.h"

#include "model/members/RbBeamElements.h"
#include "model/structure/CDistributedLoadData.h"
#include "model/structure/CPointLoadsData.h"
#include "model/structure/CSupportReactionGroup.h"

namespace sample {

struct Opener : BeamSpanFixture
{
    using BeamSpanFixture::GiveContainer;
};

inline void AddRecords(RbDataObj& data)
{
    CSectionRecord* section = new CSectionRecord;
    section->SetSectionName("C500");
    section->SetMaterial("C30");
    section->SetMaterialType(1);
    section->SetShape(CSectionRecord::kindRectangle, 500, 500);
    data.m_arSections.Add(section);

    RbGrid grid;
    grid.SetName("A");
    grid.SetType(GRID_TYPE_X);
    grid.SetPosition(CPoint2d(0, -1000), CPoint2d(0, 7000), nullptr);
    data.m_arGridLines.Add(grid);
    grid.SetName("G1");
    data.m_arGeneralGrids.Add(grid);

    CFrameSectionAssignData assign;
    assign.m_strStory = "1F";
    assign.m_strLine = "B1";
    assign.m_nStartNode = 1;
    data.m_arFrameSectionAssigns.Add(assign);
    CPointCoordinatesData point;
    point.m_strPoint = "1";
    point.m_dX = 0.5;
    data.m_arPointCoordinates.Add(point);

    CSupportReactionGroup* group = new CSupportReactionGroup;
    group->m_point.X = 10.0;
    data.m_supportReactions.m_arComboGroups.Add(group);
    data.m_supportReactions.m_arDeadLoadCases.Add(CString("DEAD"));
}

// Node k under the id 16 k: each in a bucket of its own, since the map, like the framework's,
// reverses the order of the entries that share a bucket when it loads them.
inline int SampleNode(RbDataObj& data, int k, double x, double y)
{
    data.m_mapAxisNode.SetAt(16 * k, CPoint2d(x, y));
    return 16 * k;
}

inline void AddMembers(RbDataObj& data, RbStory& story, int storyNo)
{
    int a = SampleNode(data, 1, 0, 0), m = SampleNode(data, 2, 3000, 0);
    int b = SampleNode(data, 3, 6000, 0), c = SampleNode(data, 4, 6000, 6000);
    RbColumn* column = AddColumn(story, a, a, 0);   // through the section record
    column->SetName("KZ1");
    AddColumn(story, b, b, 600, 400)->SetAngle(0.5);
    RbWall* wall = AddWall(story, 100 + storyNo, b, c);
    wall->SetSeisGrade("Grade II", 1);
    RbWall* brief = new RbWall;
    brief->SetOwner(&story);
    brief->SetName("Q1");
    story.GetWallsForReifBriefArray().Add(brief);
    AddSpandrel(story, 200 + storyNo, a, c)->SetTopSteelForLeft(123.0f);
    RbSpandrel* imported = new RbSpandrel;
    imported->SetOwner(&story);
    imported->SetName("LL1");
    story.GetEtabsSpandrelsArray().Add(imported);

    RbBeamSpan* span = NewSpan(story, "B1", 51, a, b);
    story.GetEtabsBeamspanArray().Add(new RbBeamSpan(*span));
    story.GetBeamSpanArray().Add(span);
    RbBeamSpan::SpanArray pieces;
    pieces.Add(NewSpan(story, "B1", 51, a, m));
    pieces.Add(NewSpan(story, "B1(2)", RbBeamSpan::PieceId(51, 0), m, b));
    Opener::GiveContainer(*span, RbBeamElements::FromSpansAsMiniBeams(pieces));
    RbBeamSpan* odd = NewSpan(story, "B2", 52, b, c);
    odd->SetNonprismatic(1);
    story.GetNonsprisematicBeamArray().Add(odd);

    CDistributedLoadData* load = new CDistributedLoadData;
    load->SetOwner(&story);
    load->m_strCase = "LIVE";
    load->m_fLoadA = 2.5f;
    story.GetDistributedLoadDataArray().Add(load);
    CPointLoadsData* point = new CPointLoadsData;
    point->SetOwner(&story);
    point->m_strCase = "DEAD";
    point->m_fLoad = 10.0f;
    story.GetPointLoadsDataArray().Add(point);
}

// Two stories, the first strengthened, with passes run on it; base -300.
inline void Build(RbDataObj& data)
{
    data.SetBase(-300);
    data.SetOk(1);
    data.SetTallBuilding(1);
    data.SetStructType(2);
    data.SetMergeOptions(1.0, 2.0, 3.0, 4.0);
    data.SetTolerance(0.5);
    data.SetOverlappedDist(150.0);
    AddRecords(data);
    RbStory* first = AddStory(data, "1F", 3600);
    first->SetReinforce(1);
    first->SetRov(0.012f);
    RbStory* second = AddStory(data, "2F", 3000);
    AddMembers(data, *first, 1);
    AddMembers(data, *second, 2);
    data.GetWallColSpanData(0, 1);
}

}  // namespace sample
