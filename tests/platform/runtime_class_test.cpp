/*
 * Checks the class records that the DECLARE and IMPLEMENT macros set up: each names its class and
 * points to its base's record, IsKindOf answers along that chain, and CreateObject makes an object
 * of the recorded class. The test classes split into two branches below Merge, so both kinship
 * upwards and its absence sideways can be seen.
 */
#include "platform/CObject.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

// A second base after CObject, as the merges have: creation must hand back the CObject part.
struct Other
{
    virtual ~Other() {}
    int tag = 5;
};

class Merge : public CObject, public Other
{
    DECLARE_DYNAMIC(Merge)
};

class BeamMerge : public Merge
{
    DECLARE_DYNCREATE(BeamMerge)
public:
    // Counts SpandrelMerge objects too, since their construction and destruction run through
    // BeamMerge.
    static int live;
    BeamMerge() { ++live; }
    ~BeamMerge() override { --live; }
};
int BeamMerge::live = 0;

class SpandrelMerge : public BeamMerge
{
    DECLARE_DYNCREATE(SpandrelMerge)
};

class ColumnMerge : public Merge
{
    DECLARE_DYNCREATE(ColumnMerge)
};

IMPLEMENT_DYNAMIC(Merge, CObject)
IMPLEMENT_DYNCREATE(BeamMerge, Merge)
IMPLEMENT_DYNCREATE(SpandrelMerge, BeamMerge)
IMPLEMENT_DYNCREATE(ColumnMerge, Merge)

} // namespace

TEST(RuntimeClass, RecordsNameTheirClassAndBase)
{
    const CRuntimeClass* c = RUNTIME_CLASS(SpandrelMerge);
    EXPECT_STREQ(c->m_lpszClassName, "SpandrelMerge");
    // 0xFFFF is the schema MFC gives a class that is not declared serial.
    EXPECT_EQ(c->m_wSchema, 0xFFFFu);
    EXPECT_EQ(c->m_nObjectSize, static_cast<int>(sizeof(SpandrelMerge)));
    EXPECT_EQ(c->m_pBaseClass, RUNTIME_CLASS(BeamMerge));
    EXPECT_EQ(RUNTIME_CLASS(Merge)->m_pBaseClass, RUNTIME_CLASS(CObject));
    // The null base ends the chain.
    EXPECT_EQ(RUNTIME_CLASS(CObject)->m_pBaseClass, nullptr);
}

TEST(RuntimeClass, IsKindOfFollowsTheBaseChain)
{
    SpandrelMerge spandrel;
    ColumnMerge column;
    const CObject& s = spandrel;
    EXPECT_TRUE(s.IsKindOf(RUNTIME_CLASS(SpandrelMerge)));
    EXPECT_TRUE(s.IsKindOf(RUNTIME_CLASS(BeamMerge)));
    EXPECT_TRUE(s.IsKindOf(RUNTIME_CLASS(Merge)));
    EXPECT_TRUE(s.IsKindOf(RUNTIME_CLASS(CObject)));
    EXPECT_FALSE(s.IsKindOf(RUNTIME_CLASS(ColumnMerge)));
    EXPECT_FALSE(column.IsKindOf(RUNTIME_CLASS(BeamMerge)));
    EXPECT_EQ(s.GetRuntimeClass(), RUNTIME_CLASS(SpandrelMerge));
}

TEST(RuntimeClass, CreateObjectMakesTheRecordedClass)
{
    // Merge is declared DYNAMIC, not DYNCREATE, so its record has no way to create an object.
    EXPECT_EQ(RUNTIME_CLASS(Merge)->CreateObject(), nullptr);
    EXPECT_EQ(RUNTIME_CLASS(CObject)->CreateObject(), nullptr);

    // Counts as the first live object: the created one makes two, and leaving the block brings the
    // count back to one.
    SpandrelMerge original;
    {
        std::unique_ptr<CObject> made(original.GetRuntimeClass()->CreateObject());
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->GetRuntimeClass(), RUNTIME_CLASS(SpandrelMerge));
        Merge* merge = dynamic_cast<Merge*>(made.get());
        ASSERT_NE(merge, nullptr);
        // The cast moves the pointer to the second base; tag reads 5 only if CreateObject returned
        // the CObject part and the constructors ran.
        EXPECT_EQ(static_cast<Other*>(merge)->tag, 5);
        EXPECT_EQ(BeamMerge::live, 2);
    }
    EXPECT_EQ(BeamMerge::live, 1);   // deleted through the object base's virtual destructor
}
