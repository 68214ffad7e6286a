#include "platform/CArray.h"
#include "platform/CString.h"
#include "platform/CStringArray.h"
#include "platform/CUIntArray.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The two forms of the model's records: no constructor of its own, which value-initialisation zeroes,
// and a constructor of its own with a default member initialiser on every field.
struct Plain
{
    int a;
    double b;
    void* p;
};

struct Initialised
{
    Initialised() {}
    int a = -1;
    double b = 2.5;
    void* p = nullptr;
};

// Knows its own address and counts live instances: a raw byte move of it is detected.
struct Tracked
{
    static int live;
    Tracked() : self(this), value(0) { ++live; }
    explicit Tracked(int v) : self(this), value(v) { ++live; }
    Tracked(const Tracked& o) : self(this), value(o.value) { ++live; }
    Tracked& operator=(const Tracked& o) { value = o.value; return *this; }
    ~Tracked() { EXPECT_EQ(self, this) << "element was moved as raw bytes"; --live; }
    bool Intact() const { return self == this; }
    Tracked* self;
    int value;
};
int Tracked::live = 0;

template <class T, class A = const T&>
struct Probe : CArray<T, A>
{
    int Capacity() const { return this->m_nMaxSize; }
};

std::vector<int> Values(const CArray<Tracked>& a)
{
    std::vector<int> v;
    for (int i = 0; i < a.GetSize(); ++i) {
        EXPECT_TRUE(a[i].Intact());
        v.push_back(a[i].value);
    }
    return v;
}

void Fill(CArray<Tracked>& a, std::initializer_list<int> values)
{
    a.RemoveAll();
    for (int v : values)
        a.Add(Tracked(v));
}

} // namespace

TEST(ArrayGrowth, NewSlotsAreValueInitialisedEvenWhenCapacityIsReused)
{
    CArray<Plain> plain;
    CArray<Initialised> initialised;
    plain.SetSize(3);
    initialised.SetSize(3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(plain[i].a, 0);
        EXPECT_EQ(plain[i].b, 0.0);
        EXPECT_EQ(plain[i].p, nullptr);
        EXPECT_EQ(initialised[i].a, -1);
        EXPECT_EQ(initialised[i].b, 2.5);
        plain[i].a = initialised[i].a = 7;
        plain[i].b = initialised[i].b = 1.5;
        plain[i].p = initialised[i].p = &plain;
    }
    plain.SetSize(1);   // keeps the buffer, whose slots still hold the old bytes
    initialised.SetSize(1);
    plain.SetSize(3);
    initialised.SetSize(3);
    EXPECT_EQ(plain[0].a, 7);
    EXPECT_EQ(initialised[0].a, 7);
    for (int i = 1; i < 3; ++i) {
        EXPECT_EQ(plain[i].a, 0);
        EXPECT_EQ(plain[i].b, 0.0);
        EXPECT_EQ(plain[i].p, nullptr);
        EXPECT_EQ(initialised[i].a, -1);
        EXPECT_EQ(initialised[i].b, 2.5);
        EXPECT_EQ(initialised[i].p, nullptr);
    }

    CArray<int*, int*> pointers;
    int x = 0;
    pointers.Add(&x);
    pointers.SetSize(40);
    for (int i = 1; i < 40; ++i)
        EXPECT_EQ(pointers[i], nullptr);
}

TEST(ArrayGrowth, GrowByRule)
{
    Probe<int, int> a;
    a.SetSize(1);
    EXPECT_EQ(a.Capacity(), 1);   // the first allocation is exact
    a.Add(1);
    EXPECT_EQ(a.Capacity(), 5);   // size / 8 clamped to at least 4
    a.SetSize(100);
    EXPECT_EQ(a.Capacity(), 100); // straight to the size when that is larger
    a.SetSize(101);
    EXPECT_EQ(a.Capacity(), 112); // 100 / 8 = 12
    a.SetSize(9000);
    a.SetSize(9001);
    EXPECT_EQ(a.Capacity(), 9000 + 1125);  // an eighth of the size however large: no cap
    a.SetSize(9001, 3);
    a.SetSize(10125);
    a.SetSize(10126);             // a stored grow-by is used as it stands
    EXPECT_EQ(a.Capacity(), 10128);
    a.RemoveAll();
    EXPECT_EQ(a.GetData(), nullptr);
    EXPECT_EQ(a.Capacity(), 0);
    a.SetSize(2);
    a.Add(0);
    EXPECT_EQ(a.Capacity(), 5);   // 2 + the kept grow-by of 3
    a.FreeExtra();
    EXPECT_EQ(a.Capacity(), 3);
}

TEST(ArrayGrowth, InsertAndRemoveKeepElementsWholeAndBalanced)
{
    {
        CArray<Tracked> a;
        Fill(a, {1, 2, 3});
        a.InsertAt(1, Tracked(9), 2);
        EXPECT_EQ(Values(a), (std::vector<int>{1, 9, 9, 2, 3}));
        a.InsertAt(7, Tracked(5));   // past the end: default elements fill the gap
        EXPECT_EQ(Values(a), (std::vector<int>{1, 9, 9, 2, 3, 0, 0, 5}));
        a.RemoveAt(1, 2);
        EXPECT_EQ(Values(a), (std::vector<int>{1, 2, 3, 0, 0, 5}));
        a.RemoveAt(5);
        a.RemoveAt(3, 2);
        EXPECT_EQ(Values(a), (std::vector<int>{1, 2, 3}));
        EXPECT_EQ(Tracked::live, 3);

        // An element of the array itself as the argument, while the buffer moves.
        for (int i = 0; i < 20; ++i)
            a.Add(a[0]);
        a.InsertAt(0, a[a.GetUpperBound()], 30);
        EXPECT_EQ(a.GetSize(), 53);
        EXPECT_EQ(a[0].value, 1);
        a.InsertAt(1, &a);           // inserting the array into itself
        EXPECT_EQ(a.GetSize(), 106);
        EXPECT_EQ(a[54].value, 1);
        EXPECT_EQ(a[55].value, 1);
        a.SetSize(2);
        EXPECT_EQ(Tracked::live, 2);
    }
    EXPECT_EQ(Tracked::live, 0);
}

TEST(ArrayGrowth, CopyAppendAndSetAtGrow)
{
    CArray<Tracked> a, b;
    Fill(a, {1, 2});
    Fill(b, {3});
    EXPECT_EQ(a.Append(b), 2);
    EXPECT_EQ(a.Append(a), 3);
    EXPECT_EQ(Values(a), (std::vector<int>{1, 2, 3, 1, 2, 3}));
    b.Copy(a);
    EXPECT_EQ(Values(b), Values(a));
    b.SetAtGrow(8, Tracked(4));
    EXPECT_EQ(Values(b), (std::vector<int>{1, 2, 3, 1, 2, 3, 0, 0, 4}));
    b.SetAtGrow(0, b[8]);
    EXPECT_EQ(b[0].value, 4);
    EXPECT_EQ(b.Add(Tracked(6)), 9);
}

TEST(ArrayGrowth, StringAndUIntArrays)
{
    CStringArray names;
    EXPECT_EQ(names.Add("KL1"), 0);
    names.Add(CString("\xCA\xFD"));
    names.InsertAt(0, "first");
    names.SetSize(4);
    EXPECT_EQ(names[0], CString("first"));
    EXPECT_EQ(names.GetAt(1), CString("KL1"));
    EXPECT_TRUE(names[3].IsEmpty());
    names.RemoveAt(0);
    EXPECT_EQ(names[1], CString("\xCA\xFD"));

    CUIntArray floors;
    floors.Add(0xFFFFFFFFu);
    floors.Add(3);
    static_assert(sizeof(floors[0]) == 4, "UINT is 32 bits");
    EXPECT_EQ(floors[0], 0xFFFFFFFFu);
    EXPECT_EQ(floors.GetUpperBound(), 1);
}
