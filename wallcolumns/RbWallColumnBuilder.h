// RbWallColumnBuilder: the generator of a story's boundary elements, built on the stack for one story
// by RbDataObj::GetWallColSpanData: the edge-member kind, the element names and the shape builders.
// The search for junctions is not part of this build: BuildStoryWallColumns builds no element.
#pragma once

#include "model/kit/Point2d.h"
#include "platform/CString.h"
#include "platform/Types.h"

class RbColumn;
class RbDataObj;
class RbOneWallColumn;
class RbRectWallColumn;
class RbStory;
class RbWall;
class RbWallColumn;

class RbWallColumnBuilder
{
public:
    // owner: the data object whose stories, options, flags and outline procedure the elements use;
    // nameCounter: the last number given to an element name.
    RbWallColumnBuilder(RbDataObj* owner, int nameCounter);
    RbWallColumnBuilder(const RbWallColumnBuilder&) = delete;
    RbWallColumnBuilder& operator=(const RbWallColumnBuilder&) = delete;
    virtual ~RbWallColumnBuilder() {}

    // Builds the story's boundary elements into its typed arrays; returns the name counter after
    // the run.
    LONG BuildStoryWallColumns(RbStory* story);

    // Names and refresh
    // Counts one more element: "YAZ<n>" for a constrained member (kind 1), "GAZ<n>" for any other.
    CString MakeEdgeMemberName(LONG kind);
    LONG GetNameCounter() const { return m_nNameCounter; }
    // The last step of every shape builder: outline, sizes trimmed to it, outline again, As, Asv.
    void RefreshWallColumn(RbWallColumn* element);

    // Edge-member kind and grades (RbWallColumnBuilderKind.cpp)
    // The most severe grade text of count walls (null entries passed over); empty when none has one.
    CString MaxSeisGradeOfWallList(RbWall** walls, LONG count);
    // 1 constrained, 2 constructional, -1 for a structure type the rules do not know.
    LONG DecideEdgeMemberKind(int tallFlag, CString grade, int intensity, CString storyName);
    // The axial compression ratio the decision tests: always above the grade's limit, so that the
    // bottom region alone decides. -1.0 for a combination the decision never asks for.
    double EdgeAxialRatio(CString grade, int intensity);

    // Shape builders. Each names its element, sizes it by the rule set of the structure's
    // tall-building flag, refreshes it and appends it to its story; null (nothing made) for a null
    // wall or column, or when the story is not found.
    // endFlag 1: pos is the wall's start point, else its end point. The element goes to the wall's
    // own story; storyName is not read.
    RbRectWallColumn* BuildRectWallColumn(int endFlag, RbWall* wall, LONG kind, CString storyName, CPoint2d pos,
                                          LONG grade);
    // flag 1: the wall's start point lies at the junction pos. The element goes to the story named.
    RbOneWallColumn* BuildOneWallColumn(RbWall* wall, RbColumn* column, int flag, LONG kind, CString storyName,
                                        CPoint2d pos, LONG grade);

private:
    // The live data object's angle tolerance, in radians.
    double AngleTolerance() const;
    // The options' seismic intensity (0xFF while unset).
    int Intensity() const;
    RbStory* StoryNamed(const CString& name) const;
    bool IsBottomRegion(const CString& storyName) const;

    RbDataObj* m_pOwner;
    LONG m_nNameCounter;
};
