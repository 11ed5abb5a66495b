// SPDX-License-Identifier: GPL-3.0-or-later
// A tree window's BackColor shows only where an enlarged window outgrows its background
// picture; at its stored size the picture covers the whole client area.
#include "TreeColours.h"
#include "TreeWindowTest.h"
#include "TreeWindows.h"
#include "pictures/PictureCache.h"

namespace fg::test {
namespace {

class TreeBackground : public TreeWindowTest {};

// Masks off the alpha byte so that a grab and a decoded picture compare by colour alone;
// 0xFF102030 and 0x00102030 both give 0x102030.
QRgb rgbOf(const QImage& image, int x, int y) {
    return image.pixel(x, y) & 0xFFFFFF;
}

TEST_F(TreeBackground, BackColorShowsOnlyBeyondThePictureOfAnEnlargedWindow) {
    for (const TreeWindow& expected : treeWindows()) {
        SCOPED_TRACE(expected.name);
        inTreeWindow(expected.name, [&](FormWindow& window) {
            // Decodes the very picture the scene names for the window, so the expected pixels come
            // from the source image and not from another grab.
            const pictures::SharedImage picture =
                pictures::PictureCache::instance().decode(window.scene().window.picture);
            ASSERT_TRUE(picture);
            EXPECT_EQ(picture->size(), expected.background);

            const QImage stored = grab(window);
            const int width = stored.width(), height = stored.height();
            // The last-pixel check and the loop below both index the picture at client
            // coordinates, so the client area must not exceed it.
            ASSERT_LE(width, picture->width());
            ASSERT_LE(height, picture->height());
            EXPECT_EQ(rgbOf(stored, width - 1, height - 1), rgbOf(*picture, width - 1, height - 1))
                << "the picture reaches the client area's last pixel";

            // Sixty pixels more each way: with, say, a 500-pixel picture and a 487-pixel client,
            // the new strip from 487 to 499 must still show picture and from 500 on BackColor.
            window.resize(window.size() + QSize(60, 60));
            processEvents();
            const QImage enlarged = grab(window);
            ASSERT_EQ(enlarged.size(), stored.size() + QSize(60, 60));
            // The old area must be unchanged, so a resize that scaled or shifted the picture fails
            // here.
            EXPECT_EQ(enlarged.copy(stored.rect()), stored) << "nothing moved";

            const QRgb back = shownColour(expected.backColor).rgb() & 0xFFFFFF;
            int wrong = 0;
            QPoint firstWrong;
            for (int y = 0; y < enlarged.height(); ++y)
                for (int x = 0; x < enlarged.width(); ++x) {
                    // Pixels already compared in the stored grab are skipped; only the new strips
                    // along the right and the bottom are checked.
                    if (x < width && y < height)
                        continue;
                    const bool beyondPicture = x >= picture->width() || y >= picture->height();
                    const QRgb wanted = beyondPicture ? back : rgbOf(*picture, x, y);
                    // Counts every mismatch but keeps only the first, which the failure message
                    // prints in hex.
                    if (rgbOf(enlarged, x, y) != wanted && wrong++ == 0)
                        firstWrong = {x, y};
                }
            EXPECT_EQ(wrong, 0) << "first at (" << firstWrong.x() << ", " << firstWrong.y()
                                << "): " << std::hex
                                << rgbOf(enlarged, firstWrong.x(), firstWrong.y());
        });
    }
}

} // namespace
} // namespace fg::test
