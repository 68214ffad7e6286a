// The code rules of the boundary elements: minimum longitudinal steel As, the length lc of an edge
// member along a wall and the stirrup volumetric ratio, in rule set KZ (GB50011, structures that are
// not tall buildings) and rule set GG (JGJ3, tall buildings). Every rule answers -1.0 for an input
// it has no value for. k is the edge-member kind (1 constrained, 2 constructional), g the seismic
// grade index (1 "Grade I" .. 4 "Grade IV"), i the seismic intensity, lengths mm, areas mm².
#pragma once

#include "platform/Types.h"

class RbWall;
class RbWallColumn;

// The rules that differ between the two rule sets, each written once over the set. The plain names
// below (EdgeMinAsKZ, RectLcGG, ...) name a set's rule.
enum WallColumnRuleSet { RULE_SET_KZ, RULE_SET_GG };

template <WallColumnRuleSet Set>
struct TWallColumnRules
{
    // Minimum As. Ac: the area the ratio applies to; Asw: the walls' Asw; reinforce: the story's
    // reinforce flag; element: the element whose walls, story and structure a constructional member
    // reads.
    static double EdgeMinAs(LONG k, LONG g, double Ac, double Asw, int reinforce, RbWallColumn* element);
    // lc from the code table: factor × hw; s is the section kind, 1 a plain wall end, 2 an end with
    // an effective flange wall or end column.
    static double TableLc(int s, LONG g, int i, double hw);
    // lc of each shape: the largest of the table value, 1.5·bw, 450 and the shape's own lower bound.
    static double RectLc(LONG g, int i, double hw, double bw);
    static double FlangeLc(LONG g, int i, double bw, double hw, double bf, double hf);
    static double TwoFlangeLc(LONG g, int i, double bw, double hw, double b1, double h1, double b2, double h2);
    // c1: the column's extent along the wall, c2 its other side.
    static double ColumnLc(LONG g, int i, double bw, double hw, double c1, double c2);
    static double ColumnFlangeLc(LONG g, int i, double bw, double hw, double bf, double hf, double c1, double c2);
    static double ColumnTwoFlangeLc(LONG g, int i, double bw, double hw, double c1, double c2, double h1,
                                    double b1, double h2, double b2);
    // Stirrup volumetric ratio of an element of kind k.
    static double EdgeAsv(LONG k, double fc, double fyv);
};

extern template struct TWallColumnRules<RULE_SET_KZ>;
extern template struct TWallColumnRules<RULE_SET_GG>;

using WallColumnRulesKZ = TWallColumnRules<RULE_SET_KZ>;
using WallColumnRulesGG = TWallColumnRules<RULE_SET_GG>;

inline constexpr auto& EdgeMinAsKZ = WallColumnRulesKZ::EdgeMinAs;
inline constexpr auto& EdgeMinAsGG = WallColumnRulesGG::EdgeMinAs;
inline constexpr auto& TableLcKZ = WallColumnRulesKZ::TableLc;
inline constexpr auto& TableLcGG = WallColumnRulesGG::TableLc;
inline constexpr auto& RectLcKZ = WallColumnRulesKZ::RectLc;
inline constexpr auto& RectLcGG = WallColumnRulesGG::RectLc;
inline constexpr auto& FlangeLcKZ = WallColumnRulesKZ::FlangeLc;
inline constexpr auto& FlangeLcGG = WallColumnRulesGG::FlangeLc;
inline constexpr auto& TwoFlangeLcKZ = WallColumnRulesKZ::TwoFlangeLc;
inline constexpr auto& TwoFlangeLcGG = WallColumnRulesGG::TwoFlangeLc;
inline constexpr auto& ColumnLcKZ = WallColumnRulesKZ::ColumnLc;
inline constexpr auto& ColumnLcGG = WallColumnRulesGG::ColumnLc;
inline constexpr auto& ColumnFlangeLcKZ = WallColumnRulesKZ::ColumnFlangeLc;
inline constexpr auto& ColumnFlangeLcGG = WallColumnRulesGG::ColumnFlangeLc;
inline constexpr auto& ColumnTwoFlangeLcKZ = WallColumnRulesKZ::ColumnTwoFlangeLc;
inline constexpr auto& ColumnTwoFlangeLcGG = WallColumnRulesGG::ColumnTwoFlangeLc;
inline constexpr auto& EdgeAsvKZ = WallColumnRulesKZ::EdgeAsv;
inline constexpr auto& EdgeAsvGG = WallColumnRulesGG::EdgeAsv;

// The rule set chosen by the tall-building flag: GG when it is set.
double EdgeMinAs(int tall, LONG k, LONG g, double Ac, double Asw, int reinforce, RbWallColumn* element);
// Constructional members: the slenderness class of the element's walls picks the ratio; Asw is not used.
double ConstructionalMinAs(LONG g, double Ac, double Asw, int reinforce, RbWallColumn* element);
// c: slenderness class 0 (length / thickness at most 5), 1 (above 5, at most 8), 2 (above 8).
double ConstructionalMinAsByClass(LONG g, double Ac, int reinforce, RbWallColumn* element, int c);

// Stirrup volumetric ratio λv·fc / fyv, fyv counted at most 360.
double StirrupRatio(double fc, double fyv, double lambdaV);
// The rule set chosen by the tall-building flag: GG when it is set.
double EdgeAsv(int tall, LONG k, double fc, double fyv);

// fc of a wall's concrete grade (-1.0 outside the table).
double WallConcreteFc(RbWall& wall);
// Stirrup design strength of a stirrup degree: 1 210, 2 300, 3 and 4 360, any other -1.0.
double StirrupDesignStrength(int degree);
// fyv of the wall's stirrup degree, the second degree of its section record; a wall whose section
// has no record counts as degree 0 (-1.0).
double WallStirrupFyv(RbWall& wall);
