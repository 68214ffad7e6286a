/*
 * Exercises the 2D curve classes: the class names an object collects while it is built, point and
 * extents queries, circle-line intersection, and the segment's binary form. The archive tests
 * store a segment through CArchive and load the raw bytes into a segment that starts with other
 * coordinates, so a value that wasn't read, or was overwritten too early, shows up.
 */
#include "model/kit/QuilGeCircle2d.h"
#include "model/kit/QuilGeLine2d.h"
#include "model/kit/QuilGeLineUnbounded.h"
#include "platform/CArchive.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace {
std::vector<CString> Kinds(const QuilGeObject& object)
{
    std::vector<CString> kinds;
    for (int i = 0; i < object.GetKindList().GetSize(); ++i) kinds.push_back(object.GetKindList()[i]);
    return kinds;
}

// Comparing memory tells -0.0 from 0.0, which == takes as equal.
bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }
}  // namespace

TEST(CurveClasses, EveryObjectRecordsTheClassesItWasBuiltAs)
{
    QuilGeLine2d segment(CPoint2d(0, 0), CPoint2d(1, 1));
    // Base constructors run first, so the names go from the root class to the most derived one.
    EXPECT_EQ(Kinds(segment), (std::vector<CString>{"QuilGeEntity2d", "QuilGeCurve2d", "QuilGeLine2d"}));
    QuilGeLine2d copy(segment);
    copy = segment;  // assignment copies the points and leaves the list as it is
    EXPECT_EQ(Kinds(copy).size(), 3u);
    QuilGeLineUnbounded line(CPoint2d(0, 0), CPoint2d(1, 0));
    EXPECT_EQ(Kinds(line), (std::vector<CString>{"QuilGeEntity2d", "QuilGeCurve2d", "QuilGeLineUnbounded"}));
    QuilGeCircle2d circle(CPoint2d(0, 0), 1);
    EXPECT_EQ(Kinds(circle).back(), CString("QuilGeCircle2d"));
}

TEST(CurveClasses, PointTestsOfSegmentLineAndCircle)
{
    QuilGeLine2d segment(CPoint2d(0, 0), CPoint2d(100, 0));
    QuilGeLineUnbounded line(CPoint2d(0, 0), CPoint2d(100, 0));
    EXPECT_EQ(segment.PtOn(CPoint2d(150, 0)), 0);
    EXPECT_EQ(line.PtOn(CPoint2d(150, 0)), 1);
    EXPECT_EQ(segment.PtOn(CPoint2d(100, 0)), 1);
    // The point is 0.5 off the line: inside the tolerance of 1.0, outside the default one used on
    // the next line.
    EXPECT_EQ(segment.PtOn(CPoint2d(50, 0.5), 1.0), 1);
    EXPECT_EQ(segment.PtOn(CPoint2d(50, 0.5)), 0);

    QuilGeCircle2d circle(CPoint2d(0, 0), 10);
    // Classify gives 1 on the circle, 2 inside and 0 outside; (3, 4) is 5 from the centre, well
    // within radius 10.
    EXPECT_EQ(circle.Classify(CPoint2d(10, 0)), 1);
    EXPECT_EQ(circle.Classify(CPoint2d(3, 4)), 2);
    EXPECT_EQ(circle.Classify(CPoint2d(20, 0)), 0);
    EXPECT_EQ(circle.PtOn(CPoint2d(0, -10)), 1);
    EXPECT_EQ(circle.PtOn(CPoint2d(3, 4)), 0);

    CPoint2d foot = line.GetFootPoint(CPoint2d(30, 40));
    EXPECT_NEAR(foot.x, 30.0, 1e-6);
    EXPECT_NEAR(foot.y, 0.0, 1e-6);
    // acos(0) is pi/2, so a segment pointing straight down has the angle -pi/2, not 3*pi/2.
    EXPECT_NEAR(QuilGeLine2d(CPoint2d(0, 0), CPoint2d(0, -5)).GetAngle(), -std::acos(0.0), 1e-12);
}

TEST(CurveClasses, ExtentsOrderTheCorners)
{
    QuilGeExtents2d empty;
    EXPECT_EQ(empty.max.x, -1.0);
    QuilGeExtents2d box;
    QuilGeLine2d(CPoint2d(100, 50), CPoint2d(0, 80)).GetExtents(&box);
    EXPECT_EQ(box.min.x, 0.0);
    EXPECT_EQ(box.min.y, 50.0);
    EXPECT_EQ(box.max.x, 100.0);
    EXPECT_EQ(box.max.y, 80.0);
    // The box is reused on purpose: min.x goes from 0 to 5, so GetExtents replaces the old extents
    // and doesn't grow them.
    QuilGeCircle2d(CPoint2d(10, 10), 5).GetExtents(&box);
    EXPECT_NEAR(box.min.x, 5.0, 1e-12);
    EXPECT_NEAR(box.min.y, 5.0, 1e-12);
    EXPECT_NEAR(box.max.x, 15.0, 1e-12);
    EXPECT_NEAR(box.max.y, 15.0, 1e-12);
}

TEST(CurveClasses, CircleMeetsLines)
{
    QuilGeCircle2d circle(CPoint2d(0, 0), 5);
    int count = 0;
    CPoint2d p1, p2;
    EXPECT_EQ(circle.Intersect(QuilGeLineUnbounded(CPoint2d(3, -9), CPoint2d(3, 9)), &count, &p1, &p2, 0.001), 1);
    EXPECT_EQ(count, 2);
    // At x = 3 the circle has y = ±sqrt(25 - 9) = ±4, and the upper point comes first although the
    // line runs upwards.
    EXPECT_NEAR(p1.y, 4.0, 1e-12);
    EXPECT_NEAR(p2.y, -4.0, 1e-12);
    EXPECT_EQ(circle.Intersect(QuilGeLineUnbounded(CPoint2d(5, 0), CPoint2d(5, 1)), &count, &p1, &p2, 0.001), 1);
    EXPECT_EQ(count, 1);
    // A tangent counts as one point, but both outputs are written with it.
    EXPECT_EQ(p1.x, p2.x);
    EXPECT_EQ(circle.Intersect(QuilGeLineUnbounded(CPoint2d(6, 0), CPoint2d(6, 1)), &count, &p1, &p2, 0.001), 0);
    EXPECT_EQ(circle.Intersect(QuilGeLineUnbounded(CPoint2d(-9, 3), CPoint2d(9, 3)), &count, &p1, &p2, 0.001), 1);
    EXPECT_EQ(count, 2);
    // Only the size and the opposite signs are checked, which leaves the order of the two points
    // open for a level line.
    EXPECT_NEAR(std::fabs(p1.x), 4.0, 1e-9);
    EXPECT_NEAR(p1.x, -p2.x, 1e-9);
    EXPECT_NEAR(p1.y, 3.0, 1e-9);
}

TEST(CurveClasses, SegmentArchiveIsItsFourCoordinates)
{
    // Each value breaks under a different shortcut: 0.1 has no exact binary form, -0.0 can lose
    // its sign, 1e300 overflows a float, and the smallest denormal can be flushed to zero.
    const double x0 = 0.1, y0 = -0.0, x1 = 1e300, y1 = std::numeric_limits<double>::denorm_min();
    QuilGeLine2d segment(CPoint2d(x0, y0), CPoint2d(x1, y1));
    CArchive out(CArchive::store);
    segment.Save(out);
    const std::vector<BYTE>& bytes = out.GetStoredBytes();
    // Four doubles of 8 bytes and nothing else: no header, class name or version.
    ASSERT_EQ(bytes.size(), 32u);
    double first;
    std::memcpy(&first, bytes.data(), 8);
    EXPECT_TRUE(SameBits(first, x0));

    for (WORD version : {WORD(1), WORD(2)}) {
        CArchive in(bytes.data(), bytes.size());
        QuilGeLine2d loaded(CPoint2d(7, 7), CPoint2d(7, 7));
        loaded.Load(in, version);
        EXPECT_TRUE(SameBits(loaded.GetStart().x, x0));
        EXPECT_TRUE(SameBits(loaded.GetStart().y, y0));
        EXPECT_TRUE(SameBits(loaded.GetEnd().x, x1));
        EXPECT_TRUE(SameBits(loaded.GetEnd().y, y1));
        EXPECT_EQ(in.GetBytesLeft(), 0);
    }
}

TEST(CurveClasses, ShortSegmentArchiveThrowsAndKeepsTheSegment)
{
    QuilGeLine2d segment(CPoint2d(1, 2), CPoint2d(3, 4));
    CArchive out(CArchive::store);
    segment.Save(out);
    // One byte short, so the fourth double is incomplete. The start must still be 7 afterwards,
    // which means coordinates read before the failure don't reach the segment.
    CArchive in(out.GetStoredBytes().data(), 31);
    QuilGeLine2d loaded(CPoint2d(7, 8), CPoint2d(9, 10));
    EXPECT_THROW(loaded.Load(in, 1), CArchiveException);
    EXPECT_EQ(loaded.GetStart().x, 7.0);
    EXPECT_EQ(loaded.GetEnd().y, 10.0);
}
