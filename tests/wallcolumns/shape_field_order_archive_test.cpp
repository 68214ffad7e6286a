// Where each boundary-element shape keeps its values in its archive block: every shape writes As,
// Asv, the position, the kind and the angle in an order of its own, and the load-only shapes their
// values, position and int. Blocks written out by hand with a distinct value in every field load
// into the accessors that own them and save back byte for byte.
#include "tests/wallcolumns/ElementBlocks.h"

#include "tests/support/ArchiveBytes.h"
#include "tests/support/ByteImage.h"

#include "wallcolumns/RbLWallColumn.h"
#include "wallcolumns/RbOLWallColumn.h"
#include "wallcolumns/RbOTWallColumn.h"
#include "wallcolumns/RbOTenWallColumn.h"
#include "wallcolumns/RbOneWallColumn.h"
#include "wallcolumns/RbRectWallColumn.h"
#include "wallcolumns/RbShenWallColumn.h"
#include "wallcolumns/RbTWallColumn.h"
#include "wallcolumns/RbTenWallColumn.h"
#include "wallcolumns/RbXLWallColumn.h"
#include "wallcolumns/RbXTWallColumn.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

const double kAs = 1234.5, kAsv = 0.0125, kX = -310.25, kY = 720.75, kAngle = 0.625;
const int kKind = 2;
const double kExtra0 = 1.125, kExtra1 = 2.375;   // the XL wall angle, the XT web angles

// Sizes told apart from each other and from every shared value.
void Sizes(ByteImage& image, int count)
{
    for (int i = 0; i < count; ++i)
        image.F64(10.0 + i);
}

// Names that find nothing: no owner, so empty names save back as empty names.
void Names(ByteImage& image, int count)
{
    for (int i = 0; i < count; ++i)
        image.Text("");
}

void AsAsvPosKindAngle(ByteImage& image)
{
    image.F64(kAs).F64(kAsv).F64(kX).F64(kY).I32(kKind).F64(kAngle);
}

struct ShapeCase
{
    const char* shape;
    LONG type;
    std::function<std::unique_ptr<RbWallColumn>()> make;
    std::function<void(ByteImage&)> block;        // the shape's block after the base block
    std::function<double(RbWallColumn&)> angle;   // the shape's angle accessor
    std::function<void(RbWallColumn&)> extra;     // what a derived shape adds, checked
};

template <class T>
std::function<std::unique_ptr<RbWallColumn>()> Make()
{
    return [] { return std::unique_ptr<RbWallColumn>(new T); };
}

template <class T>
T& As(RbWallColumn& element)
{
    return dynamic_cast<T&>(element);
}

void NoExtra(RbWallColumn&) {}

const ShapeCase kShapes[] = {
    {"Rect", WALLCOL_RECT, Make<RbRectWallColumn>(),
     [](ByteImage& b) {
         Sizes(b, 4);
         b.F64(kAs).F64(kAsv).F64(kAngle).F64(kX).F64(kY).I32(kKind);
         Names(b, 1);
     },
     [](RbWallColumn& e) { return As<RbRectWallColumn>(e).GetAngle(); }, NoExtra},
    {"One", WALLCOL_ONE, Make<RbOneWallColumn>(),
     [](ByteImage& b) {
         b.F64(kAngle).F64(kX).F64(kY).I32(kKind).F64(kAs).F64(kAsv);
         Sizes(b, 6);
         Names(b, 2);
     },
     [](RbWallColumn& e) { return As<RbOneWallColumn>(e).GetAngle(); }, NoExtra},
    {"L", WALLCOL_L, Make<RbLWallColumn>(),
     [](ByteImage& b) {
         AsAsvPosKindAngle(b);
         Sizes(b, 8);
         Names(b, 2);
     },
     [](RbWallColumn& e) { return As<RbLWallColumn>(e).GetAngle(); }, NoExtra},
    {"XL", WALLCOL_XL, Make<RbXLWallColumn>(),
     [](ByteImage& b) {
         AsAsvPosKindAngle(b);
         Sizes(b, 8);
         Names(b, 2);
         b.F64(kExtra0);
     },
     [](RbWallColumn& e) { return As<RbXLWallColumn>(e).GetAngle(); },
     [](RbWallColumn& e) { EXPECT_DOUBLE_EQ(As<RbXLWallColumn>(e).GetWallAngle(), kExtra0); }},
    {"T", WALLCOL_T, Make<RbTWallColumn>(),
     [](ByteImage& b) {
         AsAsvPosKindAngle(b);
         Sizes(b, 12);
         Names(b, 3);
     },
     [](RbWallColumn& e) { return As<RbTWallColumn>(e).GetAngle(); }, NoExtra},
    {"XT", WALLCOL_XT, Make<RbXTWallColumn>(),
     [](ByteImage& b) {
         AsAsvPosKindAngle(b);
         Sizes(b, 12);
         Names(b, 3);
         b.F64(kExtra0).F64(kExtra1);
     },
     [](RbWallColumn& e) { return As<RbXTWallColumn>(e).GetAngle(); },
     [](RbWallColumn& e) {
         EXPECT_DOUBLE_EQ(As<RbXTWallColumn>(e).GetWebToWall0Angle(), kExtra0);
         EXPECT_DOUBLE_EQ(As<RbXTWallColumn>(e).GetWebToWall1Angle(), kExtra1);
     }},
    {"OL", WALLCOL_OL, Make<RbOLWallColumn>(),
     [](ByteImage& b) {
         Sizes(b, 10);
         b.F64(kAngle).I32(kKind).F64(kAs).F64(kAsv).F64(kX).F64(kY);
         Names(b, 3);
     },
     [](RbWallColumn& e) { return As<RbOLWallColumn>(e).GetAngle0(); }, NoExtra},
    {"OT", WALLCOL_OT, Make<RbOTWallColumn>(),
     [](ByteImage& b) {
         b.F64(kX).F64(kY).F64(kAngle).I32(kKind).F64(kAs).F64(kAsv);
         Sizes(b, 14);
         Names(b, 4);
     },
     [](RbWallColumn& e) { return As<RbOTWallColumn>(e).GetAngle(); }, NoExtra},
};

std::vector<BYTE> ShapeBytes(LONG type, const std::function<void(ByteImage&)>& block)
{
    ByteImage image = BaseBlock("S", 3, type, 0, 0, 0, {{1, 2}, {3, 4}, {5, 6}});
    block(image);
    return image.Bytes();
}

}  // namespace

TEST(ShapeFieldOrder, EachShapeLoadsItsValuesIntoTheirAccessorsAndSavesThemBack)
{
    for (const ShapeCase& c : kShapes) {
        SCOPED_TRACE(c.shape);
        std::vector<BYTE> bytes = ShapeBytes(c.type, c.block);
        std::unique_ptr<RbWallColumn> element = c.make();
        LoadFromBytes(*element, bytes);
        EXPECT_DOUBLE_EQ(element->GetAs(), kAs);
        EXPECT_DOUBLE_EQ(element->GetAsv(), kAsv);
        ASSERT_NE(element->GetPos(), nullptr);
        EXPECT_DOUBLE_EQ(element->GetPos()->x, kX);
        EXPECT_DOUBLE_EQ(element->GetPos()->y, kY);
        EXPECT_EQ(element->GetType(), kKind);
        EXPECT_DOUBLE_EQ(c.angle(*element), kAngle);
        c.extra(*element);
        EXPECT_EQ(SavedBytes(*element), bytes);
    }
}

namespace {

// The load-only shapes: their values, then position and int in the order each one keeps.
struct LoadOnlyCase
{
    const char* shape;
    int values;
    bool intBeforePosition;
    std::function<std::unique_ptr<RbWallColumn>()> make;
    std::function<void(RbWallColumn&, int values)> check;
};

template <class T>
void CheckLoadOnly(RbWallColumn& element, int values)
{
    T& kept = dynamic_cast<T&>(element);
    ASSERT_EQ(static_cast<int>(T::kValueCount), values);
    for (int i = 0; i < values; ++i)
        EXPECT_DOUBLE_EQ(kept.m_dValues[i], 10.0 + i) << i;
    EXPECT_DOUBLE_EQ(kept.m_ptPos.x, kX);
    EXPECT_DOUBLE_EQ(kept.m_ptPos.y, kY);
    EXPECT_EQ(kept.m_nValue, -kKind);
}

const LoadOnlyCase kLoadOnly[] = {
    {"Ten", 11, false, Make<RbTenWallColumn>(), CheckLoadOnly<RbTenWallColumn>},
    {"OTen", 13, false, Make<RbOTenWallColumn>(), CheckLoadOnly<RbOTenWallColumn>},
    {"Shen", 8, true, Make<RbShenWallColumn>(), CheckLoadOnly<RbShenWallColumn>},
};

}  // namespace

TEST(ShapeFieldOrder, LoadOnlyShapesKeepValuesPositionAndIntInTheirOrder)
{
    for (const LoadOnlyCase& c : kLoadOnly) {
        SCOPED_TRACE(c.shape);
        std::vector<BYTE> bytes = ShapeBytes(7, [&](ByteImage& b) {
            Sizes(b, c.values);
            if (c.intBeforePosition)
                b.I32(-kKind).F64(kX).F64(kY);
            else
                b.F64(kX).F64(kY).I32(-kKind);
        });
        std::unique_ptr<RbWallColumn> element = c.make();
        LoadFromBytes(*element, bytes);
        EXPECT_EQ(element->GetWallColType(), 7);
        c.check(*element, c.values);
        EXPECT_EQ(SavedBytes(*element), bytes);
    }
}
