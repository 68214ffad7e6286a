// The summary's merge counts: the two kinds that rcmodel's own grouping never makes carry a mark,
// and the note under the counts says why they are 0 and that an archive may bring them.
#include "grouping/RbMergeSet.h"
#include "grouping/RbSpandrelMerge.h"
#include "grouping/RbWallColumnMerge.h"
#include "host/ModelSummary.h"
#include "model/structure/RbDataObj.h"
#include "model/structure/RbModelState.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>

namespace {

const char kNote[] =
    "  * The grouping makes spandrel merges only of beam groups of type 0, which the linking of\n"
    "    spans never makes, and it merges no boundary elements; both counts stay 0 unless an\n"
    "    archive brings them.\n";

std::string Summary(RbDataObj& model)
{
    std::ostringstream out;
    PrintModelSummary(model, "MODEL", SummaryReports(), out, nullptr);
    return out.str();
}

}  // namespace

TEST(MergeCountsNote, TheMarkedCountsAndTheirNoteFollowTheMergeSet)
{
    struct Case { int spandrels, elements; };
    for (Case c : {Case{0, 0}, Case{1, 2}}) {
        RbDataObj model;
        RbMergeSet& merges = model.GetMergeSet();
        for (int i = 0; i < c.spandrels; ++i) {
            RbSpandrelMerge* merge = new RbSpandrelMerge(&merges);
            merge->AddMerge(10 + i, 0);
            merges.AddMerge(merge);
        }
        for (int i = 0; i < c.elements; ++i) {
            RbWallColumnMerge* merge = new RbWallColumnMerge(&merges);
            merge->AddMerge(20 + i, 0);
            merges.AddMerge(merge);
        }
        const std::string out = Summary(model);
        char spandrels[96], elements[96];
        std::snprintf(spandrels, sizeof(spandrels), "  %-36s %10d\n", "spandrel merges *", c.spandrels);
        std::snprintf(elements, sizeof(elements), "  %-36s %10d\n", "boundary-element merges *", c.elements);
        EXPECT_NE(out.find(spandrels), std::string::npos) << out;
        EXPECT_NE(out.find(elements), std::string::npos) << out;
        // The note stands right under the merge counts, before the records.
        const size_t note = out.find(kNote);
        ASSERT_NE(note, std::string::npos) << out;
        char last[96];
        std::snprintf(last, sizeof(last), "  %-36s %10d\n", "non-concrete column merges", 0);
        EXPECT_EQ(out.compare(note - std::strlen(last), std::strlen(last), last), 0) << out;
        EXPECT_EQ(out.compare(note + sizeof(kNote) - 1, 9, "Records:\n"), 0) << out;
        ResetModelState();
    }
}
