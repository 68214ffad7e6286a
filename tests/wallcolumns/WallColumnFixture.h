// Fixtures for the boundary-element tests: a data object drawing outlines with the host's reference
// procedure, its process-wide state put back after each case, and builders of named walls for the
// reinforcement brief and of columns placed on the building's axis nodes.
#pragma once

#include "wallcolumns/WallColumnOutline.h"
#include "model/members/RbColumn.h"
#include "model/members/RbWall.h"
#include "model/structure/CSectionRecord.h"
#include "model/structure/RbDataObj.h"
#include "model/structure/RbModelState.h"
#include "model/structure/RbStory.h"
#include "wallcolumns/RbTWallColumn.h"
#include "wallcolumns/RbWallColumnBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>

const double kPi = 3.14159265358979323846;

// What a wall is given beyond its end points.
struct WallTraits
{
    int thickness = 200;
    const char* grade = "Grade I";
    int concrete = 30;
    float asw = 0.0f;
    const char* section = "Q";   // a section record of this name gives the rebar degrees
};

class WallColumnTest : public ::testing::Test
{
protected:
    WallColumnTest()
    {
        // No outline procedure: the elements draw with the library's reference, as in a program
        // that sets none.
        data.SetStructType(2);
        data.GetOptions()->m_byIntensity = 8;
        story = AddStory("1F");
        AddSection("Q", 3, 1);
    }
    void TearDown() override { ResetModelState(); }

    RbStory* AddStory(const char* name)
    {
        RbStory* added = new RbStory(&data);
        added->SetName(name);
        data.m_arStories.Add(added);
        return added;
    }

    void AddSection(const char* name, BYTE bars, BYTE stirrups)
    {
        CSectionRecord* record = new CSectionRecord;
        record->SetSectionName(name);
        record->SetRebarDegree(bars, stirrups);
        data.m_arSections.Add(record);
    }

    // A wall for the reinforcement brief of s from a to b.
    static RbWall* AddBriefWall(RbStory& s, const char* name, CPoint2d a, CPoint2d b, const WallTraits& traits = WallTraits())
    {
        RbWall* wall = new RbWall;
        wall->SetOwner(&s);
        wall->SetName(name);
        wall->SetSize(static_cast<DWORD>(traits.thickness));
        wall->m_ptStart = a;
        wall->m_ptEnd = b;
        wall->SetSeisGrade(traits.grade, 1);
        wall->SetConcreteMat(traits.concrete);
        wall->SetAswHAswData(traits.asw, 0.0f);
        wall->SetSectionName(traits.section);
        s.GetWallsForReifBriefArray().Add(wall);
        return wall;
    }

    // A T of two walls on s: the through wall "TW" from (-2000, 0) to (2000, 0), its start side the
    // wall0 arm (ls 302, lc 402) and its end side wall1 (306, 406), and the web "N" north from the
    // origin to (0, 3000) (lc 510, ls 311); every part 200 thick.
    static RbTWallColumn* AddTwoWallTee(RbStory& s, RbWall*& through, RbWall*& web)
    {
        through = AddBriefWall(s, "TW", CPoint2d(-2000, 0), CPoint2d(2000, 0));
        web = AddBriefWall(s, "N", CPoint2d(0, 0), CPoint2d(0, 3000));
        RbTWallColumn* tee = new RbTWallColumn;
        tee->SetOwner(&s);
        tee->SetWallColType(WALLCOL_T);
        tee->SetWall012(through, through, web);
        CPoint2d pos(0, 0);
        tee->SetPos(&pos);
        tee->SetType(EDGE_CONSTRAINED);
        tagWALLCOL_SIZE_T size;
        const double values[12] = {200, 2000, 302, 402, 200, 2000, 306, 406, 200, 3000, 510, 311};
        std::copy(values, values + 12, size.d);
        tee->SetSize(&size);
        s.GetTWallColumnArray().Add(tee);
        return tee;
    }

    // A column of own size x × y (x the low half) on the node at pt, turned by angle.
    RbColumn* AddNamedColumn(RbStory& s, const char* name, CPoint2d pt, int x, int y, double angle)
    {
        RbColumn* column = new RbColumn;
        column->SetOwner(&s);
        column->SetName(name);
        column->SetNode(data.m_mapAxisNode.Add(pt));
        column->SetSize((static_cast<DWORD>(y) << 16) | static_cast<DWORD>(x));
        column->SetAngle(angle);
        s.GetColumnArray().Add(column);
        return column;
    }

    RbDataObj data;
    RbStory* story;
};

// Expects the outline to be exactly these vertices, in this order.
inline void ExpectOutline(const CArray<CPoint2d, const CPoint2d&>& outline, std::initializer_list<CPoint2d> expected)
{
    ASSERT_EQ(outline.GetSize(), static_cast<int>(expected.size()));
    int i = 0;
    for (const CPoint2d& pt : expected) {
        EXPECT_NEAR(outline[i].x, pt.x, 1e-9) << "vertex " << i;
        EXPECT_NEAR(outline[i].y, pt.y, 1e-9) << "vertex " << i;
        ++i;
    }
}
