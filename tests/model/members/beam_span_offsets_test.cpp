/*
 * Checks how a beam span turns offset vectors between global axes and its own axes, and what
 * elevations and plan offsets it derives from them. Each test builds spans by direction and named
 * coordinate system, writes offsets through one setter, then compares the numbers held inside the
 * span with those its getters return. The system name decides whether a setter or getter rotates,
 * so it has to be set before the offsets are written. Elevations depend on depth, cardinal point
 * and end drops, which likewise have to be in place before the first read.
 */
#include "tests/model/BeamSpanFixture.h"

#include <cmath>

namespace {

const double kPi = 3.14159265358979323846;

class BeamSpanOffsets : public BeamSpanFixture
{
protected:
    // A span from the origin in direction theta (1000 mm long).
    RbBeamSpan* Toward(double theta, const char* system = "Local")
    {
        RbBeamSpan* span = AddSpan("B1", 1, Node(0, 0), Node(1000 * std::cos(theta), 1000 * std::sin(theta)));
        span->SetJtOffCSys(system);
        return span;
    }
    // Reads the six numbers as the span holds them, without the turn back to global axes that
    // GetJtOffsetData makes for a "Local" span. The rename is done on a copy, so the span under
    // test keeps its own system for later calls.
    static std::vector<double> Stored(const RbBeamSpan& span)
    {
        // With the system "Global" the local getter turns the values; any other name returns them.
        RbBeamSpan copy(span);
        copy.SetJtOffCSys("stored");
        std::vector<double> v(6);
        copy.GetJtOffsetData(v[0], v[1], v[2], v[3], v[4], v[5]);
        return v;
    }
    static void ExpectNear(const std::vector<double>& actual, const std::vector<double>& expected)
    {
        // A size mismatch leaves this helper at once, so the loop can't index past the shorter
        // vector; the calling test goes on.
        ASSERT_EQ(actual.size(), expected.size());
        for (size_t i = 0; i < actual.size(); ++i)
            EXPECT_NEAR(actual[i], expected[i], 1e-9) << "component " << i;
    }
};

// With phi as the folded direction, the local values are (X cos phi + Y sin phi, Z, X sin phi - Y
// cos phi). Along +y, phi is pi/2, so {10, 20, 30} becomes {20, 30, 10}. Directions near -x are
// folded to point toward +x, while -y keeps its own sign.
TEST_F(BeamSpanOffsets, TransformByAngleAndBack)
{
    const double h = 100 / std::sqrt(2.0);
    struct Case {
        const char* what;
        double x1, y1, x2, y2;
        std::vector<double> global, local;
    } cases[] = {
        {"along +x", 0, 0, 1000, 0, {10, 20, 30}, {10, 30, -20}},
        {"along -x: axis 1 folded to +x", 1000, 0, 0, 0, {10, 20, 30}, {10, 30, -20}},
        {"within 0.1 of 0: no rotation", 0, 0, 1000 * std::cos(0.05), 1000 * std::sin(0.05), {10, 20, 30}, {10, 30, -20}},
        {"along +y", 0, 0, 0, 1000, {10, 20, 30}, {20, 30, 10}},
        {"along -y", 0, 1000, 0, 0, {10, 20, 30}, {-20, 30, -10}},
        {"at pi/4", 0, 0, 1000, 1000, {100, 0, 0}, {h, 0, h}},
        {"at pi - 0.2: phi = -0.2", 0, 0, 1000 * std::cos(kPi - 0.2), 1000 * std::sin(kPi - 0.2), {100, 0, 5},
         {100 * std::cos(-0.2), 5, 100 * std::sin(-0.2)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RbBeamSpan* span = AddSpan("B1", 1, Node(c.x1, c.y1), Node(c.x2, c.y2));
        std::vector<double> v = c.global;
        // The last argument picks the direction: 1 turns global into local, 0 turns back. Both
        // calls work in place on the same vector, so the second check proves the round trip.
        RbBeamSpan::CoordinateGlobal2Local(v[0], v[1], v[2], span, 1);
        ExpectNear(v, c.local);
        RbBeamSpan::CoordinateGlobal2Local(v[0], v[1], v[2], span, 0);
        ExpectNear(v, c.global);
    }
}

// For "Local" in any letter case, SetJtOffsetData takes global values and stores them turned, and
// GetJtOffsetData turns them back. For other names the values are stored as given. Each triple,
// one per end, is turned separately.
TEST_F(BeamSpanOffsets, JointOffsetsByCoordinateSystem)
{
    for (const char* system : {"Local", "LOCAL", "local"}) {
        SCOPED_TRACE(system);
        RbBeamSpan* span = Toward(0, system);
        span->SetJtOffsetData(10, 20, 30, 0, 0, 0);
        ExpectNear(Stored(*span), {10, 30, -20, 0, 0, 0});
        std::vector<double> v(6);
        span->GetJtOffsetData(v[0], v[1], v[2], v[3], v[4], v[5]);
        ExpectNear(v, {10, 20, 30, 0, 0, 0});
        span->GetJtOffsetDataLocal(v[0], v[1], v[2], v[3], v[4], v[5]);
        ExpectNear(v, {10, 30, -20, 0, 0, 0});
    }
    RbBeamSpan* global = Toward(0, "Global");
    global->SetJtOffsetData(10, 20, 30, 1, 2, 3);
    ExpectNear(Stored(*global), {10, 20, 30, 1, 2, 3});
    global->SetPlOffsetData(10, 20, 30, 1, 2, 3);  // turned although the system says "Global"
    ExpectNear(Stored(*global), {10, 30, -20, 1, 3, -2});
    std::vector<double> v = {7, 7, 7, 7, 7, 7};
    // This getter leaves its arguments alone: the sevens survive although the span holds offsets
    // at this point.
    global->GetPlOffsetData(v[0], v[1], v[2], v[3], v[4], v[5]);
    ExpectNear(v, {7, 7, 7, 7, 7, 7});

    // At pi/4 any rotation would change the numbers, so the unturned result shows that an unknown
    // system name is stored as is.
    RbBeamSpan* other = Toward(kPi / 4, "Other");
    other->SetJtOffsetData(10, 20, 30, 1, 2, 3);
    other->SetJtOffsetDataLocal(10, 20, 30, 1, 2, 3);
    ExpectNear(Stored(*other), {10, 20, 30, 1, 2, 3});
}

// Only the pieces that carry the span's name take its offsets, in whatever case the system is named.
TEST_F(BeamSpanOffsets, PiecesOfTheSameNameFollowTheSpan)
{
    int a = Node(0, 0), b = Node(1000, 1000), c = Node(2000, 2000);
    RbBeamSpan* span = AddSpan("B1", 1, a, c);
    span->SetJtOffCSys("local");
    Divide(*span, {b});
    // The span lies at pi/4, so it stores about {70.7, 50, 70.7} for the first end and {70.7, 0,
    // -70.7} for the second.
    span->SetJtOffsetData(100, 0, 50, 0, 100, 0);
    RbBeamSpan::SpanArray& pieces = Container(*span)->GetPieces();
    ExpectNear(Stored(*pieces[0]), Stored(*span));
    ExpectNear(Stored(*pieces[1]), {0, 0, 0, 0, 0, 0});
}

TEST_F(BeamSpanOffsets, LocalAxisAngles)
{
    struct Case { double theta, axis1, axis3; } cases[] = {
        {0.05, 0.05, 0.05 - kPi / 2},
        {kPi - 0.2, -0.2, -0.2 - kPi / 2},
        {kPi / 2 + 0.05, kPi / 2, 0.0},
        {3 * kPi / 2, 3 * kPi / 2, kPi},
        {2.5, 2.5 - kPi, 2.5 - kPi - kPi / 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.theta);
        RbBeamSpan* span = Toward(c.theta);
        double axis1 = 9, axis2 = 9, axis3 = 9;
        span->GetLocalAxisAngle(&axis1, &axis2, &axis3);
        EXPECT_NEAR(axis1, c.axis1, 1e-9);
        EXPECT_EQ(axis2, 0.0);
        EXPECT_NEAR(axis3, c.axis3, 1e-9);
        // Every output pointer may be null.
        span->GetLocalAxisAngle(nullptr, nullptr, nullptr);
    }
}

TEST_F(BeamSpanOffsets, RelativeElevationsByCardinalPoint)
{
    struct Case { int depth, cardinal; double eI, eJ; } cases[] = {
        {600, 8, 0, -300}, {600, 2, 600, 300}, {600, 10, 300, 0}, {601, 5, 300, 0}, {600, 12, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cardinal);
        RbBeamSpan* span = AddSpan("B1", 1, Node(0, 0), Node(5000, 0), c.depth);
        span->SetCardinalPoint(c.cardinal);
        span->SetJDZBelow(300);
        double eI = 1, eJ = 1;
        span->GetRelElevation(&eI, &eJ);
        EXPECT_EQ(eI, c.eI);
        EXPECT_EQ(eJ, c.eJ);
        EXPECT_EQ(span->GetOffset(0), CSize());  // a getter leaves the plan offsets alone
        // Explicit elevations replace the computed ones, and either output may be null.
        span->SetRelElevation(-1, -2);
        span->GetRelElevation(&eI, nullptr);
        EXPECT_EQ(eI, -1);
    }
    RbBeamSpan span;
    // A negative drop is stored as 0.
    span.SetIDZBelow(-50);
    span.SetJDZBelow(120.5f);
    EXPECT_EQ(span.GetIDZBelow(), 0.0);
    EXPECT_EQ(span.GetJDZBelow(), 120.5);
}

// GetOffsetPointDist also writes the plan offsets of both ends, cut toward zero to whole
// millimetres: -250.7 becomes -250.
TEST_F(BeamSpanOffsets, OffsetDistanceSetsThePlanOffsets)
{
    RbBeamSpan* local = Toward(0);
    local->SetJtOffsetDataLocal(-250.7, 0, 0, 0, 0, 0);
    double d = 0, eI = 0, eJ = 0;
    local->GetOffsetPointDist(d, eI, eJ);
    EXPECT_DOUBLE_EQ(d, -250.7);
    EXPECT_EQ(local->GetOffset(0), CSize(-250, 0));
    EXPECT_EQ(local->GetOffset(1), CSize(-250, 0));
    EXPECT_EQ(eI, 300);

    RbBeamSpan* global = Toward(kPi / 4, "Global");
    global->SetJtOffsetData(100, 0, 0, 0, 0, 0);
    global->GetOffsetPointDist(d, eI, eJ);
    // The global X offset is divided by the cosine of the direction, not projected: 100 /
    // cos(pi/4) is 141.4, where a projection would give 70.7.
    EXPECT_NEAR(d, 100 * std::sqrt(2.0), 1e-9);
    EXPECT_EQ(global->GetOffset(1), CSize(141, 0));

    // A global X offset of a span along Y has no length along the span.
    RbBeamSpan* alongY = Toward(kPi / 2, "Global");
    alongY->SetJtOffsetData(100, 0, 0, 0, 0, 0);
    alongY->GetOffsetPointDist(d, eI, eJ);
    EXPECT_EQ(d, 0.0);
    EXPECT_EQ(alongY->GetOffset(0), CSize());

    // Cardinal point 0 is out of range, so the offset of 80 gives no distance and no elevation.
    RbBeamSpan* outside = Toward(0);
    outside->SetCardinalPoint(0);
    outside->SetJtOffsetDataLocal(80, 0, 0, 0, 0, 0);
    outside->GetOffsetPointDist(d, eI, eJ);
    EXPECT_EQ(d, 0.0);
    EXPECT_EQ(eI, 0.0);
}

}  // namespace
