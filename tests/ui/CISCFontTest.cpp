// Device fonts: the size follows the device's resolution; style bits; the faces the dialogs name.
#include <gtest/gtest.h>

#include <QtGui/QImage>

#include "ui/CISCFont.h"

namespace {

struct FontFall {
    int nDpi;
    int nHoehe;       // tenths of a point
    int nPixel;       // |h| / 10 × dpi / 72, rounded
};

class DeviceFont : public ::testing::TestWithParam<FontFall> {};

TEST_P(DeviceFont, SizedByTheDevicesResolution)
{
    const FontFall f = GetParam();
    QImage geraet(10, 10, QImage::Format_RGB32);
    geraet.setDotsPerMeterX(qRound(f.nDpi / 0.0254));
    geraet.setDotsPerMeterY(qRound(f.nDpi / 0.0254));
    CISCFont font;
    ASSERT_NE(font.CreateDeviceFont(&geraet, "Arial", f.nHoehe, 0, 0, 0, false), 0);
    EXPECT_EQ(font.pixelSize(), f.nPixel);
    EXPECT_EQ(font.family(), "Liberation Sans");
}

INSTANTIATE_TEST_SUITE_P(Aufloesung, DeviceFont, ::testing::Values(
    FontFall{96, 110, 15},    // 11 pt × 96 / 72 = 14.67
    FontFall{300, 110, 46},   // 11 pt × 300 / 72 = 45.83
    FontFall{72, -80, 8},     // a negative height counts by its amount
    FontFall{600, 90, 75}));  // 9 pt × 600 / 72 = 75

TEST(DeviceFont, StyleBitsWidthAndFaces)
{
    QImage geraet(10, 10, QImage::Format_RGB32);
    CISCFont font;
    ASSERT_NE(font.CreateDeviceFont(&geraet, "Courier New", 100, 50, 900,
                                    CISCFont::STIL_FETT | CISCFont::STIL_KURSIV | CISCFont::STIL_UNTERSTRICHEN |
                                        CISCFont::STIL_DURCHGESTRICHEN,
                                    true),
              0);
    EXPECT_EQ(font.family(), "Liberation Mono");
    EXPECT_EQ(font.weight(), QFont::Bold);
    EXPECT_TRUE(font.italic());
    EXPECT_TRUE(font.underline());
    EXPECT_TRUE(font.strikeOut());
    EXPECT_EQ(font.stretch(), 50);  // half as wide as high
    EXPECT_EQ(font.Escapement(), 900);
    EXPECT_EQ(CISCFont::Familie("MS Arial"), "Liberation Sans");
    EXPECT_EQ(font.CreateDeviceFont(&geraet, "Arial", 0, 0, 0, 0, false), 0);
}

}  // namespace
