/*
 * Pins the byte layout of a support reaction store and what a load does to the store it fills.
 * Stores are built from small helper records and groups, saved to bytes, and compared with images
 * put together by hand or with the bytes of an earlier save. Equality of saved bytes stands in for
 * comparing fields one by one, so it also covers order and counts. The last tests feed damaged
 * bytes to a filled store and check a fresh and an assigned record.
 */
#include "model/structure/CSupportReactionStore.h"
#include "tests/support/ArchiveBytes.h"
#include "tests/support/ByteImage.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The six forces and moments differ from each other by one, so two fields swapped in saving or
// loading change the bytes. The result is a raw new object: the caller must give it an owner,
// either a group's array or a smart pointer.
SupprotReactionsInfo* Record(const char* story, const char* point, const char* load, double base)
{
    SupprotReactionsInfo* r = new SupprotReactionsInfo;
    r->Story = story;
    r->Point = point;
    r->LoadName = load;
    r->factor = 0.8;
    r->FX = base + 1;
    r->FY = base + 2;
    r->FZ = base + 3;
    r->MX = base + 4;
    r->MY = base + 5;
    r->MZ = base + 6;
    return r;
}

CSupportReactionGroup* Group(const char* point, int records, double x)
{
    CSupportReactionGroup* g = new CSupportReactionGroup;
    // Bases step by 10 while a record spans only 1 to 6 above its base, so no force or moment
    // repeats within a group. With x = 200, record 2 has base 220 and FZ 223.
    for (int i = 0; i < records; ++i)
        g->m_arRecords.Add(Record("BASE", point, i % 2 ? "COMB2" : "COMB1", 10.0 * i + x));
    g->m_point.X = x;
    g->m_point.Y = -x;
    g->m_point.Z = 0.5;
    return g;
}

// The expected layout, written out independently of the store's own saving: three texts, then
// seven doubles with factor first.
ByteImage RecordImage(const SupprotReactionsInfo& r)
{
    ByteImage image;
    image.Text(r.Story.c_str()).Text(r.Point.c_str()).Text(r.LoadName.c_str());
    image.F64(r.factor).F64(r.FX).F64(r.FY).F64(r.FZ).F64(r.MX).F64(r.MY).F64(r.MZ);
    return image;
}

} // namespace

TEST(SupportReactionArchive, SmallStoreMatchesTheImage)
{
    CSupportReactionStore store;
    store.m_arComboGroups.Add(Group("1", 1, 100.0));
    store.m_arDeadLoadCases.Add("DEAD");
    store.m_arLiveLoadCases.Add("LIVE");
    store.m_arLiveLoadCases.Add("LIVE2");

    ByteImage image;
    // One group, then its one record. The point follows the records, and the zero after it counts
    // the load case groups.
    image.I32(1).I32(1).Append(RecordImage(*store.m_arComboGroups[0]->m_arRecords[0]));
    image.F64(100.0).F64(-100.0).F64(0.5);
    image.I32(0);
    image.I32(1).Text("DEAD");
    image.I32(2).Text("LIVE").Text("LIVE2");
    EXPECT_EQ(SavedBytes(store), image.Bytes());

    CSupportReactionStore empty;
    EXPECT_EQ(SavedBytes(empty), ByteImage().I32(0).I32(0).I32(0).I32(0).Bytes());
}

TEST(SupportReactionArchive, RoundTripKeepsEveryValueInOrder)
{
    CSupportReactionStore store;
    store.m_arComboGroups.Add(Group("1", 3, 100.0));
    store.m_arComboGroups.Add(Group("2", 3, 200.0));
    store.m_arLoadCaseGroups.Add(Group("1", 2, 100.0));
    store.m_arDeadLoadCases.Add("DEAD");
    const std::vector<BYTE> bytes = SavedBytes(store);

    // The same bytes must load alike under both version numbers.
    for (WORD version : {1, 2}) {
        CSupportReactionStore loaded;
        LoadFromBytes(loaded, bytes, version);
        ASSERT_EQ(loaded.m_arComboGroups.GetSize(), 2);
        ASSERT_EQ(loaded.m_arLoadCaseGroups.GetSize(), 1);
        const CSupportReactionGroup& second = *loaded.m_arComboGroups[1];
        ASSERT_EQ(second.m_arRecords.GetSize(), 3);
        EXPECT_EQ(second.m_arRecords[1]->LoadName, CString("COMB2"));
        EXPECT_EQ(second.m_arRecords[2]->FZ, 223.0);
        EXPECT_EQ(second.m_point.X, 200.0);
        // Saving again catches a difference in the values not checked singly above.
        EXPECT_EQ(SavedBytes(loaded), bytes) << version;
    }
}

TEST(SupportReactionArchive, LoadReplacesTheEarlierContents)
{
    CSupportReactionStore source;
    source.m_arLoadCaseGroups.Add(Group("9", 1, 9.0));
    const std::vector<BYTE> bytes = SavedBytes(source);

    CSupportReactionStore store;
    store.m_arComboGroups.Add(Group("1", 3, 1.0));
    store.m_arComboGroups.Add(Group("2", 1, 2.0));
    store.m_arDeadLoadCases.Add("OLD");
    LoadFromBytes(store, bytes);
    EXPECT_EQ(store.m_arComboGroups.GetSize(), 0);
    EXPECT_EQ(store.m_arDeadLoadCases.GetSize(), 0);
    ASSERT_EQ(store.m_arLoadCaseGroups.GetSize(), 1);
    EXPECT_EQ(store.m_arLoadCaseGroups[0]->m_arRecords[0]->Point, CString("9"));
    EXPECT_EQ(SavedBytes(store), bytes);

    store.Clear();
    EXPECT_EQ(SavedBytes(store), ByteImage().I32(0).I32(0).I32(0).I32(0).Bytes());
}

// A damaged archive throws before anything is replaced: the store keeps what it held, and the
// groups and records made on the way are freed (the sanitizer build checks for leaks).
TEST(SupportReactionArchive, DamagedStoreThrowsAndKeepsItsContents)
{
    CSupportReactionStore source;
    source.m_arComboGroups.Add(Group("1", 2, 1.0));
    source.m_arLoadCaseGroups.Add(Group("2", 2, 2.0));
    source.m_arDeadLoadCases.Add("DEAD");
    const std::vector<BYTE> bytes = SavedBytes(source);

    struct Case { const char* what; std::vector<BYTE> bytes; };
    // The saved bytes end with the text DEAD and a 4-byte live count of 0, so dropping 6 bytes
    // removes that count and the last two letters.
    const Case cases[] = {
        {"truncated in the last name", Truncated(bytes, 6)},
        {"truncated in a record", Truncated(bytes, bytes.size() / 2)},
        {"one byte short", Truncated(bytes, 1)},
        {"negative group count", ByteImage().I32(-1).Bytes()},
        {"group count beyond the bytes left", ByteImage().I32(1000).I32(0).Bytes()},
        {"record count beyond the bytes left", ByteImage().I32(1).I32(0x7FFFFFFF).Bytes()},
        {"negative name count", ByteImage().I32(0).I32(0).I32(-5).Bytes()},
        {"name count beyond the bytes left", ByteImage().I32(0).I32(0).I32(3).Text("A").Bytes()},
    };
    // One store serves all the cases, so a change left by an earlier failed load would show in the
    // later ones too.
    CSupportReactionStore store;
    store.m_arComboGroups.Add(Group("K", 1, 5.0));
    store.m_arLiveLoadCases.Add("KEPT");
    const std::vector<BYTE> before = SavedBytes(store);
    for (const Case& c : cases) {
        EXPECT_THROW(LoadFromBytes(store, c.bytes), CArchiveException) << c.what;
        EXPECT_EQ(SavedBytes(store), before) << c.what;
    }
}

TEST(SupportReactionArchive, RecordDefaultsAreDefined)
{
    SupprotReactionsInfo fresh;
    ByteImage image;
    image.Text("").Text("").Text("");
    for (int i = 0; i < 7; ++i)
        image.F64(0.0);
    EXPECT_EQ(SavedBytes(fresh), image.Bytes());
    SupprotReactionsInfo copy;
    // The source record is freed at the end of this statement, so the checks below read only what
    // the copy holds itself; MZ is 1.0 + 6.
    copy = *std::unique_ptr<SupprotReactionsInfo>(Record("S", "P", "L", 1.0));
    EXPECT_EQ(SavedBytes(copy), RecordImage(copy).Bytes());
    EXPECT_EQ(copy.MZ, 7.0);
}
