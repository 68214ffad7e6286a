// The code rules of the boundary elements: minimum longitudinal steel As, the length lc of an edge
// member along a wall and the stirrup volumetric ratio, in rule set KZ (GB50011, structures that are
// not tall buildings) and rule set GG (JGJ3, tall buildings). Every rule answers -1.0 for an input
// it has no value for. k is the edge-member kind (1 constrained, 2 constructional), g the seismic
// grade index (1 "Grade I" .. 4 "Grade IV"), i the seismic intensity, lengths mm, areas mm².
#pragma once

#include "platform/Types.h"

class RbWall;
class RbWallColumn;

// Minimum As. Ac: the area the ratio applies to; Asw: the walls' Asw; reinforce: the story's
// reinforce flag; element: the element whose walls, story and structure a constructional member reads.
double EdgeMinAsKZ(LONG k, LONG g, double Ac, double Asw, int reinforce, RbWallColumn* element);
double EdgeMinAsGG(LONG k, LONG g, double Ac, double Asw, int reinforce, RbWallColumn* element);
// The rule set chosen by the tall-building flag: GG when it is set.
double EdgeMinAs(int tall, LONG k, LONG g, double Ac, double Asw, int reinforce, RbWallColumn* element);
// Constructional members: the slenderness class of the element's walls picks the ratio; Asw is not used.
double ConstructionalMinAs(LONG g, double Ac, double Asw, int reinforce, RbWallColumn* element);
// c: slenderness class 0 (length / thickness at most 5), 1 (above 5, at most 8), 2 (above 8).
double ConstructionalMinAsByClass(LONG g, double Ac, int reinforce, RbWallColumn* element, int c);

// lc from the code table: factor × hw; s is the section kind, 1 a plain wall end, 2 an end with an
// effective flange wall or end column.
double TableLcKZ(int s, LONG g, int i, double hw);
double TableLcGG(int s, LONG g, int i, double hw);
// lc of each shape: the largest of the table value, 1.5·bw, 450 and the shape's own lower bound.
double RectLcKZ(LONG g, int i, double hw, double bw);
double RectLcGG(LONG g, int i, double hw, double bw);
double FlangeLcKZ(LONG g, int i, double bw, double hw, double bf, double hf);
double FlangeLcGG(LONG g, int i, double bw, double hw, double bf, double hf);
double TwoFlangeLcKZ(LONG g, int i, double bw, double hw, double b1, double h1, double b2, double h2);
double TwoFlangeLcGG(LONG g, int i, double bw, double hw, double b1, double h1, double b2, double h2);
// c1: the column's extent along the wall, c2 its other side.
double ColumnLcKZ(LONG g, int i, double bw, double hw, double c1, double c2);
double ColumnLcGG(LONG g, int i, double bw, double hw, double c1, double c2);
double ColumnFlangeLcKZ(LONG g, int i, double bw, double hw, double bf, double hf, double c1, double c2);
double ColumnFlangeLcGG(LONG g, int i, double bw, double hw, double bf, double hf, double c1, double c2);
double ColumnTwoFlangeLcKZ(LONG g, int i, double bw, double hw, double c1, double c2, double h1, double b1,
                           double h2, double b2);
double ColumnTwoFlangeLcGG(LONG g, int i, double bw, double hw, double c1, double c2, double h1, double b1,
                           double h2, double b2);

// Stirrup volumetric ratio λv·fc / fyv, fyv counted at most 360.
double StirrupRatio(double fc, double fyv, double lambdaV);
double EdgeAsvKZ(LONG k, double fc, double fyv);
double EdgeAsvGG(LONG k, double fc, double fyv);
double EdgeAsv(int tall, LONG k, double fc, double fyv);

// fc of a wall's concrete grade (-1.0 outside the table).
double WallConcreteFc(RbWall& wall);
// Stirrup design strength of a stirrup degree: 1 210, 2 300, 3 and 4 360, any other -1.0.
double StirrupDesignStrength(int degree);
// fyv of the wall's stirrup degree, the second degree of its section record; a wall whose section
// has no record counts as degree 0 (-1.0).
double WallStirrupFyv(RbWall& wall);
