// SPDX-License-Identifier: GPL-3.0-or-later
// A finger on a touch screen: a tap on a gallery portrait is its click and a double tap its
// double-click; in a family tree, where a finger cannot hover, a tap on a portrait shows its
// lines as the pointer would and a tap on the background hides them.

#include "tests/gallery/GalleryFixture.h"
#include "tests/trees/TreeWindowTest.h"
#include "tests/trees/TreeWindows.h"

#include <QPointingDevice>
#include <QStyleHints>
#include <QTest>

namespace fg::test {
namespace {

QPointingDevice* touchScreen() {
    static QPointingDevice* device =
        QTest::createTouchDevice(QInputDevice::DeviceType::TouchScreen);
    return device;
}

void tap(QWidget& window, QPoint at) {
    QWindow* handle = window.windowHandle();
    QTest::touchEvent(handle, touchScreen()).press(0, at, handle);
    QTest::touchEvent(handle, touchScreen()).release(0, at, handle);
    processEvents();
}

class Touch : public GalleryTest {};

TEST_F(Touch, ATapIsAClickAndADoubleTapADoubleClick) {
    open();
    tap(gallery(), centreOf(gallery(), picture(1)));
    GalleryState now = state();
    EXPECT_EQ(now, viewOf(*clickCase(1), true));
    EXPECT_EQ(now.list.size(), 1u);

    tap(gallery(), {860, 60}); // the background
    EXPECT_FALSE(state().listShown);

    // Two taps within the double-click interval on Picture5: its family, then Form6.
    bool opened = false;
    WhenModalShows form6(gallery(), [&](QWidget& modal) {
        opened = FormWindow::of(*runtime->programReference(u"Form6")) == &modal;
        modal.close();
    });
    ASSERT_LT(100, QGuiApplication::styleHints()->mouseDoubleClickInterval());
    tap(gallery(), centreOf(gallery(), picture(5)));
    tap(gallery(), centreOf(gallery(), picture(5)));
    EXPECT_TRUE(opened);
    now = state();
    EXPECT_EQ(now, viewOf(*clickCase(5), true));
    EXPECT_TRUE(reports.empty());
}

class TreeTouch : public TreeWindowTest {};

TEST_F(TreeTouch, ATapOnAPortraitShowsItsLinesAndOnTheBackgroundHidesThem) {
    for (const TreeWindow& tree : treeWindows()) {
        SCOPED_TRACE(tree.name);
        inTreeWindow(tree.name, [&](FormWindow& window) {
            const QString root = QLatin1String(tree.root);
            tap(window, boxOf(window, root).center());
            ListState list = listState(window);
            EXPECT_TRUE(list.shown);
            EXPECT_EQ(list.lines.size(), hoverCount(tree.name, root));
            tap(window, backgroundPoint(window));
            EXPECT_FALSE(listState(window).shown);
        });
    }
    EXPECT_TRUE(reports.empty());
}

} // namespace
} // namespace fg::test
