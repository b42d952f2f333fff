// The window icon's built-in pixels: exactly the PNGs rendered from the drawing, in the sizes a
// window manager takes, so that the icon set at start without decoding is the icon as drawn.
#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <set>

#include "app/window_icon.h"

TEST(WindowIcon, PixelsAreThePngsOfTheDrawing)
{
    std::set<int> sizes;
    for (int i = 0; i < kWindowIconImageCount; i++) {
        const WindowIconImage& image = kWindowIconImages[i];
        SCOPED_TRACE(image.size);
        sizes.insert(image.size);
        const QImage png =
            QImage(QStringLiteral(KESTOVA_TEST_ICONS "/%1x%1/apps/kestova-payroll.png").arg(image.size))
                .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        ASSERT_EQ(png.size(), QSize(image.size, image.size));
        const QImage built(reinterpret_cast<const uchar*>(image.pixels), image.size, image.size,
                           QImage::Format_ARGB32_Premultiplied);
        EXPECT_TRUE(built == png);
        bool drawn = false;
        for (int p = 0; p < image.size * image.size; p++)
            drawn = drawn || qAlpha(image.pixels[p]) > 0;
        EXPECT_TRUE(drawn) << "not a blank square";
    }
    for (int size : {16, 32, 48})
        EXPECT_EQ(sizes.count(size), 1u) << size << " pixels, for title bars and window lists";
}
