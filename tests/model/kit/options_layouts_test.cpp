/*
 * Pins the byte layouts of COptions. The first layout is two 32-bit integers, two 16-bit words and
 * a byte; the second appends the merge angle as a double. Expected images are built field by
 * field, compared with what Save writes, and fed to Load under several version numbers. Default
 * values and Reset are checked too.
 */
#include "model/kit/COptions.h"
#include "tests/support/ArchiveBytes.h"
#include "tests/support/ByteImage.h"

#include <gtest/gtest.h>

namespace {

// The order of these calls is the order of the fields in the archive, so it must change together
// with the stored layout.
ByteImage FirstLayout(int reserved, int ignoreWidth, WORD ground1, WORD ground2, BYTE intensity)
{
    ByteImage image;
    image.I32(reserved).I32(ignoreWidth).U16(ground1).U16(ground2).U8(intensity);
    return image;
}

} // namespace

TEST(OptionsLayouts, DefaultsAndReset)
{
    COptions options;
    EXPECT_EQ(options.m_nReserved, 1);
    EXPECT_EQ(options.m_bIgnoreWidth, 1);
    EXPECT_EQ(options.m_wGroundStory1, 0);
    EXPECT_EQ(options.m_wGroundStory2, 0);
    EXPECT_EQ(options.m_byIntensity, 0xFF);
    EXPECT_EQ(options.m_dMergeAngle, 1.0);

    options.m_nReserved = 5;
    options.m_bIgnoreWidth = 0;
    options.m_wGroundStory1 = options.m_wGroundStory2 = 2;
    options.m_byIntensity = 8;
    options.m_dMergeAngle = 3.0;
    // Reset restores only the reserved value, the width flag and the angle; the ground stories and
    // the intensity keep what was set above.
    options.Reset();
    EXPECT_EQ(options.m_nReserved, 1);
    EXPECT_EQ(options.m_bIgnoreWidth, 1);
    EXPECT_EQ(options.m_dMergeAngle, 1.0);
    EXPECT_EQ(options.m_wGroundStory1, 2);
    EXPECT_EQ(options.m_byIntensity, 8);
}

TEST(OptionsLayouts, SaveWritesTheSecondLayout)
{
    COptions options;
    options.m_bIgnoreWidth = 0;
    options.m_wGroundStory1 = options.m_wGroundStory2 = 3;
    options.m_byIntensity = 8;
    options.m_dMergeAngle = 2.5;
    // The leading 1 is the default of m_nReserved, which this test never sets.
    ByteImage image = FirstLayout(1, 0, 3, 3, 8);
    image.F64(2.5);
    EXPECT_EQ(SavedBytes(options), image.Bytes());

    COptions loaded;
    LoadFromBytes(loaded, image.Bytes(), 2);
    EXPECT_EQ(SavedBytes(loaded), image.Bytes());
    COptions copy;
    copy = loaded;
    EXPECT_EQ(SavedBytes(copy), image.Bytes());
}

TEST(OptionsLayouts, VersionOneReadsTheFirstLayoutAndKeepsTheAngle)
{
    const ByteImage first = FirstLayout(4, 0, 1, 2, 9);
    COptions options;
    // 7.25 differs from the default of 1.0, so the last check can tell an angle left alone from
    // one put back to its default.
    options.m_dMergeAngle = 7.25;
    CArchive in(first.Bytes().data(), first.Bytes().size());
    options.Load(in, 1);
    EXPECT_EQ(in.GetBytesLeft(), 0);
    EXPECT_EQ(options.m_nReserved, 4);
    EXPECT_EQ(options.m_bIgnoreWidth, 0);
    EXPECT_EQ(options.m_wGroundStory1, 1);
    EXPECT_EQ(options.m_wGroundStory2, 2);
    EXPECT_EQ(options.m_byIntensity, 9);
    EXPECT_EQ(options.m_dMergeAngle, 7.25);

    // The same bytes read as the second layout are one double short.
    COptions other;
    EXPECT_THROW(LoadFromBytes(other, first.Bytes(), 2), CArchiveException);
    // The five leading fields were all there to be read, yet none of them may show in the object
    // after the failure.
    EXPECT_EQ(SavedBytes(other), SavedBytes(COptions()));
}

TEST(OptionsLayouts, EveryVersionButOneReadsTheSecondLayout)
{
    ByteImage second = FirstLayout(1, 1, 0, 0, 7);
    second.F64(0.5);
    // Only version 1 selects the short layout. Version 0 and numbers above 2 must also consume the
    // trailing double, so nothing is left in the archive.
    for (WORD version : {0, 2, 3, 0xFFFF}) {
        COptions options;
        CArchive in(second.Bytes().data(), second.Bytes().size());
        options.Load(in, version);
        EXPECT_EQ(in.GetBytesLeft(), 0) << version;
        EXPECT_EQ(options.m_dMergeAngle, 0.5) << version;
        EXPECT_EQ(options.m_byIntensity, 7) << version;
    }
}
