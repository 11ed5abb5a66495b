// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard beside the mouse: Tab walks the shown portraits and the list in TabIndex
// order, Space and Enter click the focused portrait and Ctrl+Enter double-clicks it; in a
// family tree a portrait that takes the focus shows its lines, and Escape closes the window.
// The focused portrait shows a frame on its border, and only when the keyboard moved there.

#include "scene/widgets/Colour.h"
#include "tests/gallery/GalleryFixture.h"
#include "tests/scene/FixtureSupport.h"
#include "tests/trees/TreeWindowTest.h"
#include "tests/trees/TreeWindows.h"

#include <QApplication>
#include <QTest>

namespace fg::test {
namespace {

class Keyboard : public GalleryTest {
protected:
    FormWindow& openActive() {
        FormWindow& window = open();
        activate(window);
        return window;
    }
    // Tabs until `portrait` has the focus, at least once; false if it never comes.
    bool tabTo(int portrait) {
        for (int i = 0; i < 60; ++i) {
            key(gallery(), Qt::Key_Tab);
            if (QApplication::focusWidget() == gallery().widgetOf(picture(portrait)))
                return true;
        }
        return false;
    }
    QString nameOfFocus() const { return controlOf(gallery(), QApplication::focusWidget()); }
};

TEST_F(Keyboard, SpaceAndEnterClickTheFocusedPortraitAndTabWalksTheViewInTabIndexOrder) {
    openActive();
    ASSERT_TRUE(tabTo(1));
    key(gallery(), Qt::Key_Space);
    const GalleryState picture1 = state();
    EXPECT_EQ(picture1, viewOf(*clickCase(1), true));
    EXPECT_EQ(picture1.list.size(), 1u);
    EXPECT_EQ(nameOfFocus(), QStringLiteral("Picture1")) << "the clicked portrait keeps the focus";

    // Picture1's family by TabIndex: Picture12 17, Picture11 18, Picture8 21, Picture6 23,
    // Picture5 24, Picture3 26, Picture1 28, then the list 51, and round again.
    const QStringList order = {"List1",    "Picture12", "Picture11", "Picture8",
                               "Picture6", "Picture5",  "Picture3",  "Picture1"};
    QStringList walked;
    for (qsizetype i = 0; i < order.size(); ++i) {
        key(gallery(), Qt::Key_Tab);
        walked << nameOfFocus();
    }
    EXPECT_EQ(walked, order);
    EXPECT_EQ(state(), picture1) << "moving the focus clicks nothing";

    // Enter clicks too; Shift+Tab walks back.
    key(gallery(), Qt::Key_Backtab);
    EXPECT_EQ(nameOfFocus(), QStringLiteral("Picture3"));
    key(gallery(), Qt::Key_Return);
    const GalleryState picture3 = state();
    EXPECT_EQ(picture3, viewOf(*clickCase(3), true));
    EXPECT_EQ(nameOfFocus(), QStringLiteral("Picture3"));
    EXPECT_TRUE(reports.empty());
}

TEST_F(Keyboard, ControlEnterOpensTheTreeWhereTabShowsLinesAndEscapeCloses) {
    openActive();
    ASSERT_TRUE(tabTo(1));
    std::set<QString> seen;
    bool opened = false;
    GalleryState whileOpen;
    WhenModalShows form2(gallery(), [&](QWidget& modal) {
        opened = true;
        whileOpen = state();
        auto& window = static_cast<FormWindow&>(modal);
        modal.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&modal));
        EXPECT_FALSE(listState(window).shown) << "opening shows no list";
        // Every portrait with lines that the Tab key reaches shows them.
        for (int i = 0; i < 14; ++i) {
            key(window, Qt::Key_Tab);
            QWidget* focus = QApplication::focusWidget();
            for (const SceneRecord& r : window.scene().controls) {
                if (window.widgetOf(r.name) != focus || r.kind != ControlKind::Portrait)
                    continue;
                const int lines = hoverCount("Form2", r.name);
                if (lines == 0)
                    continue;
                seen.insert(r.name);
                EXPECT_EQ(listState(window).shown, true) << r.name.toStdString();
                EXPECT_EQ(listState(window).lines.size(), lines) << r.name.toStdString();
            }
        }
        key(window, Qt::Key_Escape);
    });
    key(gallery(), Qt::Key_Return, Qt::ControlModifier);
    EXPECT_TRUE(opened);
    EXPECT_FALSE(runtime->programReference(u"Form2")->isLoaded()) << "Escape closed Form2";
    EXPECT_EQ(seen.size(), 9u) << "every portrait of Form2 with lines";
    // As the mouse's double-click: the click shows the family, then the tree opens over it.
    EXPECT_EQ(whileOpen, viewOf(*clickCase(1), true));
    EXPECT_EQ(whileOpen.list.size(), 1u);
    EXPECT_EQ(state(), whileOpen);
    EXPECT_TRUE(reports.empty());
}

// Only the user's keys choose what shows facts. With the focus on the list of a family tree,
// the pointer onto the background hides the list; the focus that Qt then passes on from the
// hidden list to a portrait is no Tab of the user's and shows nobody's facts.
TEST_F(Keyboard, AFocusPassedOnFromTheHiddenListShowsNoFacts) {
    openActive();
    bool opened = false;
    WhenModalShows form2(gallery(), [&](QWidget& modal) {
        opened = true;
        auto& window = static_cast<FormWindow&>(modal);
        modal.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&modal));
        QWidget* list = window.widgetOf(QStringLiteral("List1"));
        moveTo(window, boxOf(window, QStringLiteral("List1")).center()); // the hidden list's place
        for (int i = 0; i < 20 && QApplication::focusWidget() != list; ++i)
            key(window, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), list);
        const ListState focused = listState(window);
        EXPECT_TRUE(focused.shown) << "the last portrait the Tab key reached shows its facts";

        moveTo(window, backgroundPoint(window));
        EXPECT_EQ(listState(window), (ListState{false, focused.lines}));
        modal.close();
    });
    doubleClick(gallery(), centreOf(gallery(), picture(1)));
    EXPECT_TRUE(opened);
    EXPECT_TRUE(reports.empty());
}

TEST_F(Keyboard, TheFocusFrameShowsOnTheBorderOnlyWhenTheKeyboardMovedThere) {
    DistinctColourScheme colours;
    openActive();
    const QRect box = gallery().widgetOf(picture(1))->geometry(); // flat, a 1-pixel border
    const std::string frame = name(shown(colour::kWindowFrame));
    const QImage unfocused = grab(gallery());
    EXPECT_EQ(colourAt(unfocused, box.left(), box.center().y()), frame);

    // A shortcut acts on the window, not on the focus: Picture1 has it and shows no frame.
    key(gallery(), Qt::Key_Control, Qt::ControlModifier);
    key(gallery(), Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(colourAt(grab(gallery()), box.left(), box.center().y()), frame)
        << "a shortcut showed the focus frame";

    ASSERT_TRUE(tabTo(1));
    const QImage focusedImage = grab(gallery());
    const std::string highlight =
        name(gallery().palette().color(QPalette::Active, QPalette::Highlight));
    for (const QPoint p : {QPoint(box.left(), box.center().y()), QPoint(box.right(), box.top()),
                           QPoint(box.center().x(), box.bottom())})
        EXPECT_EQ(colourAt(focusedImage, p.x(), p.y()), highlight) << p.x() << "," << p.y();
    // The picture is untouched.
    for (int x = box.left() + 1; x < box.right(); ++x)
        EXPECT_EQ(colourAt(focusedImage, x, box.top() + 1), colourAt(unfocused, x, box.top() + 1));
}

} // namespace
} // namespace fg::test
