/*
 * Tests which operations of CMyArray delete the objects it points to and which only let go of
 * them. Counted records its constructions and destructions in static members, which the fixture
 * clears before each test. Destruction, shrinking and DeleteAll delete; RemoveAt, RemoveAtIndices
 * and RemoveAll don't, so the caller must then delete the object or add it to another array.
 * Lookups by name and id are covered as well.
 */
#include "model/kit/CMyArray.h"
#include "platform/CString.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class Counted
{
public:
    static int live;
    // Holds ids in the order of destruction, which the live count alone can't show.
    static std::vector<int> deleted;
    Counted(const char* name, int id) : m_name(name), m_id(id) { ++live; }
    virtual ~Counted() { --live; deleted.push_back(m_id); }
    CString GetName() const { return m_name; }
    int GetID() const { return m_id; }

private:
    CString m_name;
    int m_id;
};
int Counted::live = 0;
std::vector<int> Counted::deleted;

class OwningArray : public ::testing::Test
{
protected:
    // Static members outlive a test, so counts left by one would spoil the next.
    void SetUp() override
    {
        Counted::live = 0;
        Counted::deleted.clear();
    }
    // Ids equal the indices, so an id in the deleted list names the slot the element came from.
    static void Fill(CMyArray<Counted*>& a, int n)
    {
        for (int i = 0; i < n; ++i)
            a.Add(new Counted("KL", i));
    }
};

} // namespace

TEST_F(OwningArray, DestructionDeletesNonNullElementsInOrder)
{
    {
        CMyArray<Counted*, Counted*> a;
        Fill(a, 3);
        a.SetSize(5);   // two null slots
        EXPECT_EQ(a[3], nullptr);
        EXPECT_EQ(a[4], nullptr);
    }
    EXPECT_EQ(Counted::live, 0);
    EXPECT_EQ(Counted::deleted, (std::vector<int>{0, 1, 2}));
}

TEST_F(OwningArray, ShrinkingDeletesTheSurplusAndGrowingLeavesNulls)
{
    CMyArray<Counted*> a;
    Fill(a, 5);
    a.SetSize(2);
    EXPECT_EQ(Counted::deleted, (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(Counted::live, 2);
    a.SetSize(5);
    for (int i = 2; i < 5; ++i)
        EXPECT_EQ(a[i], nullptr);

    // Through the array of pointers the shrink is virtual, as the model calls it.
    CMyArray<Counted*>* asOwner = &a;
    asOwner->SetSize(1);
    EXPECT_EQ(Counted::live, 1);
    EXPECT_EQ(a.GetSize(), 1);

    a.DeleteAll();
    EXPECT_EQ(Counted::live, 0);
    EXPECT_EQ(a.GetData(), nullptr);
}

TEST_F(OwningArray, RemoveAtAndRemoveAllTakeOutWithoutDeleting)
{
    CMyArray<Counted*> from, to;
    Fill(from, 3);
    Counted* first = from[0];
    Counted* moved = from[1];
    from.RemoveAt(1);
    to.Add(moved);

    CArray<int, int> indices;
    indices.Add(0);
    EXPECT_TRUE(from.RemoveAtIndices(indices));
    // With index 1 and then index 0 taken out, the element with id 2 is now in front.
    Counted* last = from[0];
    from.RemoveAll();
    // Nothing was deleted: two objects are the test's to delete, and the third belongs to the
    // other array.
    EXPECT_EQ(Counted::live, 3);
    EXPECT_TRUE(Counted::deleted.empty());
    delete first;
    delete last;
    EXPECT_EQ(to.FindIndexByID(1), 0);   // the moved element lives on in its new owner
}

TEST_F(OwningArray, FindByNameIgnoresCaseAndFindIndexByIDTakesTheFirst)
{
    CMyArray<Counted*> a;
    a.Add(new Counted("KZ1", 7));
    a.Add(new Counted("KL1", 8));
    a.Add(new Counted("kl1", 8));
    a.Add(new Counted("\xC1\xBA" "A", 9));   // a two-byte character, then a letter
    // The first match in array order wins, even though a[2] has the exact case.
    EXPECT_EQ(a.FindByName("kl1"), a[1]);
    EXPECT_EQ(a.FindByName("\xC1\xBA" "a"), a[3]);
    // 0xDA and 0xBA are 0x20 apart, like 'a' and 'A', but here they are second bytes of two
    // different characters and must not be folded together.
    EXPECT_EQ(a.FindByName("\xC1\xDA" "a"), nullptr);
    EXPECT_EQ(a.FindByName("KL"), nullptr);
    EXPECT_EQ(a.FindIndexByID(8), 1);
    EXPECT_EQ(a.FindIndexByID(1), -1);

    a.SetSize(6);   // null slots, as an archive that failed part-way leaves them
    // A search that finds nothing walks the whole array, so it reaches the null slots and must
    // pass over them.
    EXPECT_EQ(a.FindByName("missing"), nullptr);
    EXPECT_EQ(a.FindIndexByID(99), -1);

    CMyArray<Counted*> empty;
    EXPECT_EQ(empty.FindByName("KL1"), nullptr);
}
