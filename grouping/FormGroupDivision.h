// FormGroupDivision: the division of a form group's members into parts whose reinforcement values
// agree, worked on arrays: each member's values are read through a row found once, members of one
// identity share a dense number, and the maxima, minima and totals of a growing part are kept as
// it grows, so that each level of the division costs one pass over its members per value.
#pragma once

#include <vector>

// A member as the division sees it. values: the member's CountOfRein values (never null; a member
// without a record reads zeros). identity: 0 <= identity < the count of identities, equal exactly
// for members of one identity, which share one row.
struct DivisionMember
{
    const float* values = nullptr;
    int identity = 0;
};

// The parts of the division as places into members, in the order of RbFormGroup::DivideByGroup
// (the core of a level first, then the parts of its lower rest, then those of its upper rest);
// every place ends in exactly one part. Needs at least two members and values > 0.
std::vector<std::vector<int>> DivideMembers(const std::vector<DivisionMember>& members, int identities, int values,
                                            double tolerance);
