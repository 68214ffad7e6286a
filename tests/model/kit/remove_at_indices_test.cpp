#include "model/kit/CQuilArray.h"
#include "platform/CString.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string Letters(const CQuilArray<CString>& a)
{
    std::string s;
    for (int i = 0; i < a.GetSize(); ++i)
        s += a[i].c_str();
    return s;
}

std::vector<int> Entries(const CArray<int, int>& list)
{
    return std::vector<int>(list.GetData(), list.GetData() + list.GetSize());
}

} // namespace

// Removal is all or nothing: a list naming an index outside the array changes nothing, and an index
// listed twice removes its element once (never a neighbour that was not listed).
TEST(RemoveAtIndices, AllOrNothingOverASetOfIndices)
{
    struct Case { const char* array; std::vector<int> list; bool result; const char* after; };
    const Case cases[] = {
        {"abcde", {3, 1}, true, "ace"},
        {"abcde", {4, 0, 2}, true, "bd"},
        {"abcde", {0, 1, 2, 3, 4}, true, ""},
        {"abcde", {1, 2, 3}, true, "ae"},
        {"abcd", {2, 2}, true, "abd"},
        {"abcd", {0, 0, 0, 1}, true, "cd"},
        {"abcde", {1, 7}, false, "abcde"},
        {"abcde", {-1, 2}, false, "abcde"},
        {"abcde", {5}, false, "abcde"},
        {"abcde", {}, false, "abcde"},
        {"abcde", {0, 1, 2, 3, 4, 0}, false, "abcde"},
        {"", {0}, false, ""},
    };
    for (const Case& c : cases) {
        CQuilArray<CString> a;
        for (const char* p = c.array; *p; ++p)
            a.Add(CString(*p));
        CArray<int, int> list;
        for (int i : c.list)
            list.Add(i);
        EXPECT_EQ(a.RemoveAtIndices(list), c.result) << c.array << " " << ::testing::PrintToString(c.list);
        EXPECT_EQ(Letters(a), c.after) << ::testing::PrintToString(c.list);
        // A success consumes the list; a refusal leaves it as the caller gave it.
        EXPECT_EQ(Entries(list), c.result ? std::vector<int>{} : c.list);
    }
}

TEST(FindElement, FirstEqualValueOrMinusOne)
{
    CQuilArray<int, int> ids;
    EXPECT_EQ(ids.FindElement(3), -1);
    for (int id : {5, 3, 9, 3})
        ids.Add(id);
    EXPECT_EQ(ids.FindElement(3), 1);
    EXPECT_EQ(ids.FindElement(4), -1);

    CQuilArray<CString, CString> names;
    names.Add("DEAD");
    names.Add("dead");
    EXPECT_EQ(names.FindElement("dead"), 1);   // exact, case-sensitive
    EXPECT_EQ(names.FindElement("Dead"), -1);
}
