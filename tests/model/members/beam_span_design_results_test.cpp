#include "tests/model/BeamSpanFixture.h"

#include <map>

namespace {

class BeamSpanDesign : public BeamSpanFixture
{
protected:
    template <class T>
    static CArray<T, T>* List(std::vector<T> values)
    {
        static CArray<T, T> list;
        list.RemoveAll();
        for (T v : values)
            list.Add(v);
        return &list;
    }
    static CArray<int, int>* Ints(std::vector<int> values) { return List(values); }
    static CArray<double, double>* Doubles(std::vector<double> values) { return List(values); }
    // A span of the given length along x, with its own size.
    RbBeamSpan* Span(double length, int depth = 300, double grade = 2)
    {
        RbBeamSpan* span = AddSpan("B1", 1, Node(0, 0), Node(length, 0), depth);
        span->SetV(1, grade);
        return span;
    }
};

TEST_F(BeamSpanDesign, ApplyReinCondensesEachKind)
{
    const double kUntouched = 77.0;
    struct Case {
        unsigned int kind;
        std::vector<int> stations;
        std::vector<double> values;
        std::map<int, double> changed;  // every other index keeps its value
    } cases[] = {
        {0, {0, 1, 2, 3, 4, 5, 6, 7}, {5, 9, 1, 3, 7, 2, 8, 4}, {{0, 9}, {2, 7}, {3, 8}}},  // k 2, m 4
        {0, {0, 1, 2}, {1, 5, 3}, {{0, 1}, {2, 5}, {3, 3}}},                                 // k 1, m 1
        {0, {0, 1, 2, 3, 4}, {4, 1, 6, 2, 3}, {{0, 4}, {2, 6}, {3, 3}}},                     // k 1, m 3
        {1, {0, 1}, {5, 9}, {{8, 9}, {1, 9}, {9, 9}}},
        {1, {0}, {-1}, {{8, -1}, {1, -1}, {9, -1}}},
        {1, {0, 1, 2}, {-1, -1, -1}, {{8, 0}, {1, 0}, {9, 0}}},
        {2, {0, 1}, {-1, -1}, {{6, 0}}},
        {3, {0, 1, 2}, {0.5, 2.5, 1.5}, {{10, 2.5}}},
        // No stations: the kind has no usable result.
        {0, {}, {}, {{0, -1}, {2, -1}, {3, -1}}},
        {3, {}, {}, {{10, -1}}},
        {4, {}, {}, {{4, -1}, {5, -1}}},
        // Stations without values: nothing to condense, and nothing to read past.
        {0, {0, 100}, {}, {{0, 0}, {2, 0}, {3, 0}}},
        {4, {0, 100}, {}, {{4, 0}, {5, 0}}},
        {4, {0, 1000, 3000, 5000, 6000}, {2.0, 1.0, 0.5, 1.0, 2.0}, {{5, 2.0}, {4, 1.5}}},
        {7, {0, 1}, {3, 4}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << ", " << c.values.size() << " values");
        RbBeamSpan* span = Span(6000);
        for (int i = 0; i < 11; ++i)
            span->SetRein(i, kUntouched);
        span->ApplyRein(c.kind, *Ints(c.stations), *Doubles(c.values));
        for (int i = 0; i < 11; ++i) {
            auto it = c.changed.find(i);
            EXPECT_DOUBLE_EQ(span->GetRein(i), it != c.changed.end() ? it->second : kUntouched) << "index " << i;
        }
    }
}

// A piece takes the stations up to its end, measured from its own start; one that no station falls
// on still takes the next; the last takes the rest, and a piece left with none has no result.
TEST_F(BeamSpanDesign, ApplyReinHandsStationsToThePieces)
{
    {
        int a = Node(0, 0), b = Node(3000.6, 0), c = Node(6000.3, 0);
        RbBeamSpan* span = AddSpan("B1", 1, a, c, 300);
        Divide(*span, {b});
        span->ApplyRein(4, *Ints({0, 1500, 3000, 4500, 6000}), *Doubles({1, 2, 3, 4, 5}));
        RbBeamSpan::SpanArray& pieces = Container(*span)->GetPieces();
        EXPECT_DOUBLE_EQ(pieces[0]->GetRein(5), 3.0);
        EXPECT_DOUBLE_EQ(pieces[1]->GetRein(5), 5.0);
        // Stations 1500 and 3000 on the 2999.7 mm piece: interpolated at 2499.7 mm.
        EXPECT_NEAR(pieces[1]->GetRein(4), 4.0 + 999.7 / 1500.0, 1e-9);
    }
    {
        int a = Node(0, 100), b = Node(2000, 100), c = Node(4000, 100), d = Node(6000, 100);
        RbBeamSpan* span = AddSpan("B2", 2, a, d, 300);
        Divide(*span, {b, c});
        span->ApplyRein(0, *Ints({0, 5000}), *Doubles({7, 8}));
        RbBeamSpan::SpanArray& pieces = Container(*span)->GetPieces();
        EXPECT_DOUBLE_EQ(pieces[0]->GetRein(2), 7.0);
        EXPECT_DOUBLE_EQ(pieces[1]->GetRein(2), 8.0);
        EXPECT_DOUBLE_EQ(pieces[2]->GetRein(2), -1.0);
    }
}

// A piece longer than an int holds (ends within the model's range, 4000 km apart) is held at the
// int range instead of wrapping: every station lies on it, and the last piece gets none.
TEST_F(BeamSpanDesign, APieceLongerThanTheIntRangeTakesItsStations)
{
    int a = Node(-2e9, 0), b = Node(2e9, 0), c = Node(2.1e9, 0);
    RbBeamSpan* span = AddSpan("B1", 1, a, c, 300);
    Divide(*span, {b});
    span->ApplyRein(2, *Ints({0, 1000, 2147483647}), *Doubles({1, 2, 3}));
    RbBeamSpan::SpanArray& pieces = Container(*span)->GetPieces();
    ASSERT_EQ(pieces.GetSize(), 2);
    EXPECT_DOUBLE_EQ(pieces[0]->GetRein(6), 3.0);
    EXPECT_DOUBLE_EQ(pieces[1]->GetRein(6), -1.0);
}

TEST_F(BeamSpanDesign, CalcRowBetweenTheEndZones)
{
    struct Case {
        const char* what;
        double length;
        int depth;
        double grade;
        std::vector<int> stations;
        std::vector<double> values;
        double expected;
    } cases[] = {
        {"grade II, zones of 500", 6000, 300, 2, {0, 1000, 3000, 5000, 6000}, {2, 1, 0.5, 1, 2}, 1.5},
        {"grade I, 2h of 600", 6000, 300, 1, {0, 1000, 3000, 5000, 6000}, {2, 1, 0.5, 1, 2}, 1.4},
        {"grade I, 2h below 500", 6000, 200, 1, {0, 1000, 3000, 5000, 6000}, {2, 1, 0.5, 1, 2}, 1.5},
        {"grade III, 1.5h of 600", 6000, 400, 3, {0, 1000, 3000, 5000, 6000}, {2, 1, 0.5, 1, 2}, 1.4},
        {"zones meet: largest shear", 900, 300, 2, {0, 450, 900}, {1, 2, 1}, 3.3},
        {"one station", 900, 300, 2, {100}, {7}, 7},
        {"nothing between the zones", 6000, 300, 2, {0, 6000}, {2, 4}, 3.3},
        {"all stations in the J zone", 6000, 300, 2, {5800, 5900}, {3, 4}, 3},
        {"all stations in the I zone", 6000, 300, 2, {100, 200}, {3, 4}, 4},
        {"a station on each limit", 6000, 300, 2, {0, 500, 3000, 5500, 6000}, {9, 1, 2, 1.5, 9}, 2},
        {"no station", 6000, 300, 2, {}, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RbBeamSpan* span = Span(c.length, c.depth, c.grade);
        span->SetRein(5, 3.3);
        EXPECT_NEAR(span->CalcRow(*Ints(c.stations), *Doubles(c.values)), c.expected, 1e-12);
    }
}

class BeamSpanGrades : public BeamSpanDesign
{
protected:
    // A span on section record index (rebar degrees d1, d2 and the material text).
    RbBeamSpan* OnSection(const char* name, BYTE d1, BYTE d2, const char* material, double grade)
    {
        CSectionRecord* record = new CSectionRecord;
        record->SetMaterialType(1);
        record->SetMaterial(material);
        record->SetRebarDegree(d1, d2);
        structure.m_arSections.Add(record);
        RbBeamSpan* span = AddSpan(name, ++lastId, Node(0, 0), Node(1000, 0));
        span->SetSize(static_cast<DWORD>(structure.m_arSections.GetSize() - 1) << 16);
        span->SetV(1, grade);
        return span;
    }
    static std::string Refusal(const char* reason)
    {
        return std::string("1F:B1所在的梁组和B2无法穿串：") + " " + reason + " \n";
    }
    int lastId = 0;
    RecordingNotification sink;
};

TEST_F(BeamSpanGrades, IsGradeEqualReportsTheFirstDifference)
{
    structure.setNotification(&sink);
    struct Case {
        BYTE degree1, degree2;
        const char* material;
        double grade;
        const char* reason;  // null: equal
    } cases[] = {
        {2, 1, "C30", 2, nullptr},
        {3, 1, "C30", 2, "钢筋强度不相等！"},
        {2, 2, "C30", 2, "钢筋强度不相等！"},
        {2, 1, "C40", 3, "抗震等级不相同！"},  // the concrete differs too: the grade is told
        {2, 1, "C40", 2, "混凝土等级不相同！"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason ? c.reason : "equal");
        sink.texts.clear();
        RbBeamSpan* b1 = OnSection("B1", 2, 1, "C30", 2);
        RbBeamSpan* b2 = OnSection("B2", c.degree1, c.degree2, c.material, c.grade);
        EXPECT_EQ(b1->IsGradeEqual(b2), c.reason ? 0 : 1);
        if (c.reason) {
            EXPECT_EQ(sink.texts, std::vector<std::string>{Refusal(c.reason)});
            // Beams left out of one group that the export would chain: doubtful.
            ASSERT_NE(sink.log.ClassOf(Refusal(c.reason)), nullptr);
            EXPECT_EQ(*sink.log.ClassOf(Refusal(c.reason)), ReportClass::Doubtful);
        } else
            EXPECT_TRUE(sink.texts.empty());
    }
}

TEST_F(BeamSpanGrades, IsGradeEqualWithoutASinkOnlyAnswers)
{
    RbBeamSpan* b1 = OnSection("B1", 2, 1, "C30", 2);
    RbBeamSpan* b2 = OnSection("B2", 2, 1, "C30", 4);
    EXPECT_EQ(b1->IsGradeEqual(b2), 0);
    RbBeamSpan loose;  // no story at all
    EXPECT_EQ(loose.IsGradeEqual(b2), 0);
}

}  // namespace
