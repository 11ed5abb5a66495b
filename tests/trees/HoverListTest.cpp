// SPDX-License-Identifier: GPL-3.0-or-later
// The info list of a tree window as the pointer moves: shown with a portrait's lines over
// that portrait, hidden with its lines kept over the background or a line, unchanged over
// a portrait without a handler and over the shown list.
#include "TreeWindowTest.h"
#include "TreeWindows.h"
#include "scene/runtime/FaultInjection.h"

#include <QListWidget>
#include <QTest>

namespace fg::test {
namespace {

class HoverList : public TreeWindowTest {};

// The info list that every test here reads and arms faults on.
const QString kList = QStringLiteral("List1");

// The state expected after leaving a portrait: the list hidden, with the lines it showed still in
// it.
ListState hiddenWith(const ListState& state) {
    return {false, state.lines};
}

// A button going down or up, with keys held, at a point of the client area.
void buttonDown(FormWindow& window, QPoint at, Qt::MouseButton button,
                Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // Sent to the window handle, as the shared input helpers send theirs; processEvents() lets the
    // handlers run before the test reads the list.
    QTest::mousePress(window.windowHandle(), button, modifiers, at);
    processEvents();
}
void buttonUp(FormWindow& window, QPoint at, Qt::MouseButton button,
              Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::mouseRelease(window.windowHandle(), button, modifiers, at);
    processEvents();
}

TEST_F(HoverList, EachPortraitShowsItsLinesAndTheBackgroundHidesThem) {
    for (const TreeWindow& tree : treeWindows()) {
        SCOPED_TRACE(tree.name);
        inTreeWindow(tree.name, [&](FormWindow& window) {
            const QPoint background = backgroundPoint(window);
            const QPoint listPlace = boxOf(window, kList).center();
            // The list starts out hidden, so its place counts as background; after both moves the
            // list must still be hidden and empty.
            moveTo(window, background);
            moveTo(window, listPlace);
            EXPECT_EQ(listState(window), ListState{}) << "nothing shown before a portrait";

            ListState previous;
            // Portraits are taken in the table's order for this window only; each must show lines
            // that differ from the one before, and the first must show at least one line, since
            // `previous` starts empty.
            for (const HoverLines& portrait : hoverLines()) {
                if (QLatin1String(portrait.window) != QLatin1String(tree.name))
                    continue;
                SCOPED_TRACE(portrait.portrait);
                const QRect box = boxOf(window, QLatin1String(portrait.portrait));
                moveTo(window, box.center());
                const ListState showing = listState(window);
                EXPECT_TRUE(showing.shown);
                EXPECT_EQ(showing.lines, portrait.texts());
                EXPECT_NE(showing.lines, previous.lines) << "another person's lines";

                // Every move within the portrait, its border included, lists it afresh.
                for (const QPoint p : {box.topLeft(), box.bottomRight(), box.center()}) {
                    moveTo(window, p);
                    EXPECT_EQ(listState(window), showing);
                }
                moveTo(window, background);
                EXPECT_EQ(listState(window), hiddenWith(showing));
                // The hidden list's place must not show the list again or change its lines.
                moveTo(window, listPlace);
                EXPECT_EQ(listState(window), hiddenWith(showing)) << "the hidden list's place";
                previous = showing;
            }
        });
    }
}

TEST_F(HoverList, ShiftAndControlChangeNothing) {
    for (const TreeWindow& tree : treeWindows()) {
        SCOPED_TRACE(tree.name);
        inTreeWindow(tree.name, [&](FormWindow& window) {
            const QPoint root = centreOf(window, QLatin1String(tree.root));
            const QPoint background = backgroundPoint(window);
            moveTo(window, root);
            const ListState showing = listState(window);
            // The first two are wrapped so that all three items have one type, the flags type that
            // the OR gives.
            for (const Qt::KeyboardModifiers held : {Qt::KeyboardModifiers(Qt::ShiftModifier),
                                                     Qt::KeyboardModifiers(Qt::ControlModifier),
                                                     Qt::ShiftModifier | Qt::ControlModifier}) {
                // The flags value names the case in a failure's trace.
                SCOPED_TRACE(held.toInt());
                moveTo(window, background, Qt::NoButton, held);
                EXPECT_EQ(listState(window), hiddenWith(showing));
                moveTo(window, root, Qt::NoButton, held);
                EXPECT_EQ(listState(window), showing);
            }
        });
    }
}

// A user holding a button has pressed it where the move began, and the moves go on to the
// control under that press: the portrait, or the window.
TEST_F(HoverList, AButtonHeldChangesNothing) {
    struct Way {
        const char* name;
        Qt::MouseButton button;
        Qt::KeyboardModifiers modifiers;
    };
    // Each way is tried in every tree window: a press, a move with the button held, then a
    // release.
    const Way ways[] = {
        {"left button", Qt::LeftButton, Qt::NoModifier},
        {"right button", Qt::RightButton, Qt::NoModifier},
        {"left button and shift", Qt::LeftButton, Qt::ShiftModifier},
    };
    for (const TreeWindow& tree : treeWindows()) {
        SCOPED_TRACE(tree.name);
        inTreeWindow(tree.name, [&](FormWindow& window) {
            const QPoint root = centreOf(window, QLatin1String(tree.root));
            const QPoint background = backgroundPoint(window);
            moveTo(window, root);
            const ListState showing = listState(window);
            for (const Way& way : ways) {
                SCOPED_TRACE(way.name);
                // The list shows the portrait's lines already: a failure armed on clearing it
                // tells that the portrait's handler ran.
                moveTo(window, root);
                // The press comes before reports are cleared, so any report from the press is not
                // counted.
                buttonDown(window, root, way.button, way.modifiers);
                reports.clear();
                // The list already shows the root's lines, so a Clear changes nothing; a Clear
                // made to fail is the only sign that the handler ran. Exactly one report means the
                // handler ran once.
                FaultInjection::failFirst("List1", "Clear");
                moveTo(window, root + QPoint(2, 3), way.button, way.modifiers);
                EXPECT_EQ(reports.size(), 1u) << "the portrait's handler ran";
                // Disarmed at once, so a fault that did not fire cannot reach the next step or the
                // next way.
                FaultInjection::reset();
                // A failed Clear leaves the lines as they were.
                EXPECT_EQ(listState(window), showing);
                buttonUp(window, root + QPoint(2, 3), way.button, way.modifiers);

                // The list is hidden already: a failure armed on hiding it tells that the
                // window's handler ran.
                moveTo(window, background);
                buttonDown(window, background, way.button, way.modifiers);
                reports.clear();
                // The list is hidden already, so hiding it again changes nothing on the screen;
                // only a Visible made to fail tells that the window's handler ran.
                FaultInjection::failFirst("List1", "Visible");
                moveTo(window, background + QPoint(1, 1), way.button, way.modifiers);
                EXPECT_EQ(reports.size(), 1u) << "the window's handler ran";
                FaultInjection::reset();
                EXPECT_EQ(listState(window), hiddenWith(showing));
                buttonUp(window, background + QPoint(1, 1), way.button, way.modifiers);
            }
        });
    }
}

TEST_F(HoverList, PortraitsWithoutHandlerLeaveTheListAsItIs) {
    // Only these two windows are checked, and each must have at least one portrait without a
    // handler.
    for (const char* name : {"Form2", "Form4"}) {
        SCOPED_TRACE(name);
        const TreeWindow& tree = treeWindow(name);
        inTreeWindow(name, [&](FormWindow& window) {
            const QStringList quiet = portraitsWithoutHandler(name);
            ASSERT_FALSE(quiet.isEmpty());
            const auto overEachQuietPortrait = [&](const ListState& expected) {
                for (const QString& portrait : quiet) {
                    moveTo(window, centreOf(window, portrait));
                    EXPECT_EQ(listState(window), expected) << portrait.toStdString();
                }
            };
            // The quiet portraits are visited in three states: before any hover, while the root's
            // lines show, and after they are hidden. In each state the list must not change.
            overEachQuietPortrait(ListState{});

            moveTo(window, centreOf(window, QLatin1String(tree.root)));
            const ListState showing = listState(window);
            ASSERT_TRUE(showing.shown);
            overEachQuietPortrait(showing);

            moveTo(window, backgroundPoint(window));
            overEachQuietPortrait(hiddenWith(showing));
        });
    }
}

TEST_F(HoverList, ConnectorLinesCountAsBackground) {
    for (const TreeWindow& tree : treeWindows()) {
        SCOPED_TRACE(tree.name);
        inTreeWindow(tree.name, [&](FormWindow& window) {
            const QPoint root = centreOf(window, QLatin1String(tree.root));
            for (const SceneRecord& line : window.scene().controls) {
                // Only lines at top level, with container 0, are checked; lines inside containers
                // are skipped.
                if (line.kind != ControlKind::Line || line.container != 0)
                    continue;
                // A point on the line that no portrait covers; a line lying wholly under portraits
                // fails the test.
                const std::optional<QPoint> onLine = exposedPointOf(window, line.name);
                ASSERT_TRUE(onLine) << line.name.toStdString() << " lies under portraits";
                // The root is shown again before each line, so each line starts from a shown list
                // and must hide it.
                moveTo(window, root);
                const ListState showing = listState(window);
                moveTo(window, *onLine);
                EXPECT_EQ(listState(window), hiddenWith(showing)) << line.name.toStdString();
            }
        });
    }
}

TEST_F(HoverList, TheShownListIgnoresThePointer) {
    for (const TreeWindow& tree : treeWindows()) {
        SCOPED_TRACE(tree.name);
        inTreeWindow(tree.name, [&](FormWindow& window) {
            const QRect list = boxOf(window, kList);
            moveTo(window, centreOf(window, QLatin1String(tree.root)));
            const ListState showing = listState(window);
            ASSERT_TRUE(showing.shown);
            // Moves over the shown list, plain or with shift held, must not hide it or change its
            // lines.
            moveTo(window, list.center());
            EXPECT_EQ(listState(window), showing);
            moveTo(window, list.topLeft() + QPoint(1, 1), Qt::NoButton, Qt::ShiftModifier);
            EXPECT_EQ(listState(window), showing);
            // Pressed on the list and moved with the button held.
            const QPoint inList = list.bottomRight() - QPoint(3, 3);
            moveTo(window, inList);
            buttonDown(window, inList, Qt::LeftButton, Qt::NoModifier);
            moveTo(window, inList - QPoint(10, 10), Qt::LeftButton);
            buttonUp(window, inList - QPoint(10, 10), Qt::LeftButton, Qt::NoModifier);
            EXPECT_EQ(listState(window), showing);
        });
    }
}

TEST_F(HoverList, NeighboursFortyTwipsApartPassStraightFromOneToTheOther) {
    struct Neighbours {
        const char* window;
        const char* left;
        const char* right;
    };
    for (const Neighbours& pair : {Neighbours{"Form3", "Picture23", "Picture24"},
                                   Neighbours{"Form6", "Picture13", "Picture14"}}) {
        SCOPED_TRACE(pair.window);
        inTreeWindow(pair.window, [&](FormWindow& window) {
            const QString left = QLatin1String(pair.left), right = QLatin1String(pair.right);
            const SceneRecord* a = window.record(left);
            const SceneRecord* b = window.record(right);
            ASSERT_TRUE(a && b);
            // The gap between the two portraits' records, in the records' own units, must be
            // exactly 40.
            EXPECT_EQ(b->left - (a->left + a->width), 40);

            // The last pixel of one and the first of the other, with no event in between.
            const QRect leftBox = boxOf(window, left), rightBox = boxOf(window, right);
            // The row of the left portrait's centre is used for both edge points.
            const int y = leftBox.center().y();
            // QRect::right() is the last pixel inside the left box and left() is the first inside
            // the right one, so one move crosses the gap with no event in between.
            const QPoint leftEdge(leftBox.right(), y), rightEdge(rightBox.left(), y);
            moveTo(window, leftEdge);
            ASSERT_TRUE(listState(window).shown);
            // Counts every hide of the list widget across the three crossings; any hide on the way
            // fails the test.
            HideCounter hides(window.widgetOf(kList));
            // Right, back left, then right again: each crossing must keep the list shown and
            // replace its lines with the other person's.
            for (const auto& [to, person] : {std::pair{rightEdge, pair.right},
                                             {leftEdge, pair.left},
                                             {rightEdge, pair.right}}) {
                SCOPED_TRACE(person);
                const ListState before = listState(window);
                moveTo(window, to);
                const ListState after = listState(window);
                EXPECT_TRUE(after.shown);
                // The expected number of lines for the person now under the pointer.
                EXPECT_EQ(after.lines.size(), hoverCount(pair.window, QLatin1String(person)));
                // Different lines from before the move show that the handler of the portrait just
                // entered ran.
                EXPECT_NE(after.lines, before.lines);
            }
            EXPECT_EQ(hides.count(), 0) << "the list never hid on the way";
        });
    }
}

} // namespace
} // namespace fg::test
