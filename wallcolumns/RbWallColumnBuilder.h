// RbWallColumnBuilder: the generator of a story's boundary elements, built on the stack for one story
// by RbDataObj::GetWallColSpanData: the edge-member kind, the element names and the shape builders.
// The search for junctions is not part of this build: BuildStoryWallColumns builds no element.
#pragma once

#include "model/kit/Point2d.h"
#include "platform/CArray.h"
#include "platform/CString.h"
#include "platform/Types.h"

class RbColumn;
class RbDataObj;
class RbLWallColumn;
class RbOLWallColumn;
class RbOTWallColumn;
class RbOneWallColumn;
class RbRectWallColumn;
class RbStory;
class RbTWallColumn;
class RbWall;
class RbWallColumn;
class RbXLWallColumn;
class RbXTWallColumn;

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

    // Two perpendicular walls ending at a column: orders them so that wall1 lies a quarter turn
    // counter-clockwise of wall0 and builds by the rule set. f0, f1: 1 when pos is that wall's start
    // point, else 2. The element goes to the story named (ignoring case).
    RbOLWallColumn* BuildOLWallColumn(RbWall* w0, RbWall* w1, LONG f0, LONG f1, RbColumn* column, LONG kind,
                                      CString storyName, CPoint2d pos, LONG grade);
    // first: wall0, second: wall1 (a quarter turn counter-clockwise of it); flag: first's end flag.
    RbOLWallColumn* BuildOLWallColumnKZ(RbWall* first, RbWall* second, RbColumn* column, LONG flag, LONG kind,
                                        LONG grade, CPoint2d* pos, RbStory* story);
    RbOLWallColumn* BuildOLWallColumnGG(RbWall* first, RbWall* second, RbColumn* column, LONG flag, LONG kind,
                                        LONG grade, CPoint2d* pos, RbStory* story);
    // Three walls in a T ending at a column: the web is the wall square to the parallel pair, wall0
    // the flange a quarter turn counter-clockwise of the web. Flags and story as for the OL element.
    RbOTWallColumn* BuildOTWallColumn(RbWall* w0, RbWall* w1, RbWall* w2, LONG f0, LONG f1, LONG f2,
                                      RbColumn* column, LONG kind, CString storyName, CPoint2d pos, LONG grade);
    // first, second: the flanges wall0 and wall1; webFlag: the web's end flag.
    RbOTWallColumn* BuildOTWallColumnKZ(RbWall* first, RbWall* second, RbWall* web, RbColumn* column,
                                        LONG webFlag, LONG kind, LONG grade, CPoint2d* pos, RbStory* story);
    RbOTWallColumn* BuildOTWallColumnGG(RbWall* first, RbWall* second, RbWall* web, RbColumn* column,
                                        LONG webFlag, LONG kind, LONG grade, CPoint2d* pos, RbStory* story);

    // L and T elements (RbWallColumnBuilderL.cpp, RbWallColumnBuilderT.cpp). flag 1: the wall's
    // start point lies at the junction pos, else its end point. The element goes to the first story
    // bearing storyName (ignoring case). The KZ and GG forms apply rule set KZ or GG.
    // Two walls at a right angle: the one at the other's direction + 90° becomes wall1.
    RbLWallColumn* BuildLWallColumn(RbWall* a, RbWall* b, int flagA, int flagB, LONG kind, CString storyName,
                                    CPoint2d pos, LONG grade);
    // flag1: wall1's end flag.
    RbLWallColumn* BuildLWallColumnKZ(RbWall* wall0, RbWall* wall1, LONG grade, LONG kind, const CPoint2d* pos,
                                      int flag1, RbStory* story);
    RbLWallColumn* BuildLWallColumnGG(RbWall* wall0, RbWall* wall1, LONG grade, LONG kind, const CPoint2d* pos,
                                      int flag1, RbStory* story);
    // Three walls in a T: the first parallel pair (w0, w1), (w1, w2), (w0, w2) are the flanges, the
    // flange at the web's direction + 90° becomes wall0; null when no pair is parallel.
    RbTWallColumn* BuildTWallColumn(RbWall* w0, RbWall* w1, RbWall* w2, int f0, int f1, int f2, LONG kind,
                                    CString storyName, CPoint2d pos, LONG grade);
    // webFlag: the web's end flag.
    RbTWallColumn* BuildTWallColumnKZ(RbWall* flangeA, RbWall* flangeB, RbWall* web, int webFlag, LONG kind,
                                      LONG grade, const CPoint2d* pos, RbStory* story);
    RbTWallColumn* BuildTWallColumnGG(RbWall* flangeA, RbWall* flangeB, RbWall* web, int webFlag, LONG kind,
                                      LONG grade, const CPoint2d* pos, RbStory* story);

    // Walls that form neither an L nor a T (RbWallColumnBuilderX.cpp): two walls at an oblique
    // angle or in one line make an XL element, three an XT element. Null where a column stands, for
    // another wall count, for in-line walls (or, of three, in-line flanges) of unequal thickness, or
    // for three walls in which no web can be told. grade is not read.
    RbWallColumn* FormCrossWallColumns(CArray<RbWall*, RbWall*>& walls, RbColumn* column, CPoint2d* pos, LONG kind,
                                       LONG grade, RbStory* story);

private:
    RbXLWallColumn* FormXLWallColumn(RbWall* first, RbWall* second, CPoint2d* pos, LONG kind, RbStory* story);
    RbXTWallColumn* FormXTWallColumn(RbWall* first, RbWall* second, RbWall* third, CPoint2d* pos, LONG kind,
                                     RbStory* story);
    // Has the host's outline procedure draw the element's outline, as every builder does.
    void DrawOutline(RbWallColumn* element);
    // The one body of each pair of rule-set builders; tall chooses rule set GG.
    RbOLWallColumn* BuildOLByRules(int tall, RbWall* first, RbWall* second, RbColumn* column, LONG flag, LONG kind,
                                   LONG grade, CPoint2d* pos, RbStory* story);
    RbOTWallColumn* BuildOTByRules(int tall, RbWall* first, RbWall* second, RbWall* web, RbColumn* column,
                                   LONG webFlag, LONG kind, LONG grade, CPoint2d* pos, RbStory* story);
    // Direction of wall away from the junction: from its start point when flag is 1, else from its
    // end point; in [0, 2*pi).
    static double DirectionByFlag(const RbWall& wall, LONG flag);
    // The column's extents along and across a wall of direction angle: the high half of its size
    // word runs along a wall parallel to the column's angle, the low half along any other.
    void ColumnExtents(RbColumn& column, double angle, double& along, double& across) const;

    // The live data object's angle tolerance, in radians.
    double AngleTolerance() const;
    // The options' seismic intensity (0xFF while unset).
    int Intensity() const;
    RbStory* StoryNamed(const CString& name) const;
    // Gives a new element its owner story, the next edge-member name, that number as its id, and
    // its shape type code.
    void StartElement(RbWallColumn* element, RbStory* story, LONG kind, LONG type);
    RbLWallColumn* BuildLWallColumnByRules(int tall, RbWall* wall0, RbWall* wall1, LONG grade, LONG kind,
                                           const CPoint2d* pos, int flag1, RbStory* story);
    RbTWallColumn* BuildTWallColumnByRules(int tall, RbWall* flangeA, RbWall* flangeB, RbWall* web, int webFlag,
                                           LONG kind, LONG grade, const CPoint2d* pos, RbStory* story);
    bool IsBottomRegion(const CString& storyName) const;

    RbDataObj* m_pOwner;
    LONG m_nNameCounter;
};
