/*
 * Checks how a member turns its size word into section data. A nonzero low half is an own size and
 * needs no owner; a zero low half makes the high half an index into the structure's section
 * records, reached through the member's story. The fixture builds that chain, the tests set a size
 * word and read the getters, and the last test breaks the chain at different links to pin the
 * fallback answers.
 */
#include "model/members/RbBasic.h"
#include "model/structure/CSectionRecord.h"
#include "model/structure/RbStory.h"
#include "model/structure/RbStructure.h"

#include <gtest/gtest.h>

namespace {

class TestMember : public RbBasic
{
public:
    TestMember() : RbBasic(0) {}
};

// Widens to DWORD before the shift, since 0xFFFF << 16 would overflow a signed int. Pack(400, 600)
// gives 0x02580190.
DWORD Pack(WORD low, WORD high)
{
    return static_cast<DWORD>(low) | (static_cast<DWORD>(high) << 16);
}

// A structure with four section records (record i a rectangle of (i+1)*100 × 500, bar size 20 + i,
// corner bars 25 + i, pattern (i, 2), degrees (2, i)), one story, and a member on it.
class SectionLookup : public ::testing::Test
{
protected:
    SectionLookup() : story(&structure)
    {
        for (int i = 0; i < 4; ++i) {
            CSectionRecord* record = new CSectionRecord;
            record->SetShape(CSectionRecord::kindRectangle, static_cast<WORD>((i + 1) * 100), 500);
            record->SetBarSize(static_cast<BYTE>(20 + i));
            record->SetCornerBarSize(static_cast<BYTE>(25 + i));
            record->SetPattern(static_cast<BYTE>(i), 2);
            record->SetRebarDegree(2, static_cast<BYTE>(i));
            record->SetMaterialType(1);
            record->SetMaterial("C30");
            structure.m_arSections.Add(record);
        }
        member.SetOwner(&story);
    }

    CSectionRecord& Record(int i) { return *structure.m_arSections[i]; }

    // Declaration order matters: story takes the address of structure, so structure must be built
    // before it and destroyed after it.
    RbStructure structure;
    RbStory story;
    TestMember member;
};

} // namespace

TEST_F(SectionLookup, OwnSizeAnswersWithoutTheOwner)
{
    member.SetSize(Pack(400, 600));
    member.SetOwner(nullptr);
    // Both start at 0, so reading 255 proves that the call wrote them.
    BYTE d1 = 0, d2 = 0;
    member.GetRebarDegree(d1, d2);
    EXPECT_EQ(member.GetSize(), Pack(400, 600));
    EXPECT_EQ(member.GetBarSize(), 0);
    EXPECT_EQ(member.GetCornerBarSize(), 0);
    EXPECT_EQ(member.GetPattern(), 0);
    EXPECT_EQ(member.GetConcreteMat(), 0);
    EXPECT_EQ(d1, 255);
    EXPECT_EQ(d2, 255);
}

TEST_F(SectionLookup, HighHalfIndexesTheStructuresRecords)
{
    // Low half 0 and high half 3 select record 3: width (3 + 1) * 100 = 400, bars 23 and 28. The
    // pattern pair (3, 2) packs with its first value in the low byte, giving 0x0203.
    member.SetSize(Pack(0, 3));
    BYTE d1 = 0, d2 = 0;
    member.GetRebarDegree(d1, d2);
    EXPECT_EQ(member.GetSize(), Pack(400, 500));
    EXPECT_EQ(member.GetBarSize(), 23);
    EXPECT_EQ(member.GetCornerBarSize(), 28);
    EXPECT_EQ(member.GetPattern(), 0x0203);
    EXPECT_EQ(d1, 2);
    EXPECT_EQ(d2, 3);
    EXPECT_EQ(member.GetConcreteMat(), 30);
}

TEST_F(SectionLookup, UnsetSizeWordRefersToRecordZero)
{
    EXPECT_EQ(member.GetSize(), Pack(100, 500));
    EXPECT_EQ(member.GetBarSize(), 20);
}

TEST_F(SectionLookup, ConcreteGradeFromTheMaterialText)
{
    // The grade is the number after the letter, read only for type 1. Other types give -1, while
    // type 1 text without a number gives 0.
    struct Case { BYTE type; const char* material; int grade; };
    const Case cases[] = {
        {1, "C30", 30}, {1, "C60", 60}, {2, "C30", -1}, {3, "Q345", -1}, {0, "C30", -1},
        {1, "C", 0}, {1, "", 0}, {1, "CX", 0},
    };
    for (const Case& c : cases) {
        // The member's size word is still 0, so changing record 0 must show in the very next call.
        Record(0).SetMaterialType(c.type);
        Record(0).SetMaterial(c.material);
        EXPECT_EQ(member.GetConcreteMat(), c.grade) << int(c.type) << " " << c.material;
    }
}

// A reference that cannot be followed answers as an own size would, instead of reading past the
// record array or through a null owner; GetSize then gives the size word itself.
void ExpectOwnSizeAnswers(const RbBasic& m, DWORD sizeWord, const char* what)
{
    BYTE d1 = 0, d2 = 0;
    m.GetRebarDegree(d1, d2);
    EXPECT_EQ(m.GetSize(), sizeWord) << what;
    EXPECT_EQ(m.GetBarSize(), 0) << what;
    EXPECT_EQ(m.GetCornerBarSize(), 0) << what;
    EXPECT_EQ(m.GetPattern(), 0) << what;
    EXPECT_EQ(m.GetConcreteMat(), 0) << what;
    EXPECT_EQ(d1, 255) << what;
    EXPECT_EQ(d2, 255) << what;
}

TEST_F(SectionLookup, UnreachableRecordGivesTheOwnSizeAnswers)
{
    TestMember noOwner;
    ExpectOwnSizeAnswers(noOwner, 0, "no owner");

    RbStory orphanStory(nullptr);
    TestMember noStructure;
    noStructure.SetOwner(&orphanStory);
    ExpectOwnSizeAnswers(noStructure, 0, "story without structure");

    // Four records make 3 the last valid index.
    member.SetSize(Pack(0, 4));
    ExpectOwnSizeAnswers(member, Pack(0, 4), "index one past the records");
    member.SetSize(Pack(0, 0xFFFF));
    ExpectOwnSizeAnswers(member, Pack(0, 0xFFFF), "largest index");

    structure.m_arSections.SetSize(5);   // slot 4 null, as a failed load leaves it
    member.SetSize(Pack(0, 4));
    ExpectOwnSizeAnswers(member, Pack(0, 4), "null record slot");

    structure.m_arSections.DeleteAll();
    // With no records left, even index 0 is out of range.
    member.SetSize(0);
    ExpectOwnSizeAnswers(member, 0, "size word 0 and no records");
}
