// SPDX-License-Identifier: GPL-3.0-or-later
// The five family-tree windows as they open: frame, caption, info list and the scene of
// portraits and lines, and the conventions by which their coordinates draw a tree.
#include "TreeColours.h"
#include "TreeWindowTest.h"
#include "TreeWindows.h"
#include "scene/model/Twips.h"

#include <QSet>
#include <algorithm>

namespace fg::test {
namespace {

class TreeScene : public TreeWindowTest {};

// Rounds each of the four twip values separately with toPixels, so width and height are not
// derived from rounded edges.
QRect pixels(Twips left, Twips top, Twips width, Twips height) {
    return {toPixels(left), toPixels(top), toPixels(width), toPixels(height)};
}

// Collects pointers into window.scene().controls in scene order; they stay valid only while that
// scene is unchanged.
std::vector<const SceneRecord*> recordsOf(const FormWindow& window, ControlKind kind) {
    std::vector<const SceneRecord*> records;
    for (const SceneRecord& r : window.scene().controls)
        if (r.kind == kind)
            records.push_back(&r);
    return records;
}

// Checks the window's geometry against the stored client rectangle and its frame flags against
// whether the table marks it a tool window.
void expectFrame(const FormWindow& window, const TreeWindow& expected) {
    EXPECT_EQ(window.geometry(), pixels(expected.clientLeft, expected.clientTop,
                                        expected.clientWidth, expected.clientHeight));
    const Qt::WindowFlags flags = window.windowFlags();
    if (expected.toolWindow) {
        // Masking keeps only the window-type bits, so hint flags set alongside do not disturb the
        // comparison.
        EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Tool);
        EXPECT_TRUE(flags & Qt::CustomizeWindowHint) << "without it the frame has every box";
        EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
        EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    } else {
        EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Window);
        // Either no customise hint, where Qt gives the default frame buttons, or the hint with
        // both minimise and maximise set; a custom frame with only one of the two boxes fails.
        const bool bothBoxes = !(flags & Qt::CustomizeWindowHint) ||
                               (flags & Qt::WindowMinMaxButtonsHint) == Qt::WindowMinMaxButtonsHint;
        EXPECT_TRUE(bothBoxes);
    }
    // Tool windows stay off the taskbar and every other window shows on it, as the scene's flag
    // records.
    EXPECT_EQ(window.scene().window.showInTaskbar, !expected.toolWindow);
    EXPECT_FALSE(flags & Qt::MSWindowsFixedSizeDialogHint);
    // Equal minimum and maximum sizes would fix the size; any difference leaves the window
    // resizable.
    EXPECT_NE(window.minimumSize(), window.maximumSize()) << "the user can resize it";
}

// Counts portraits and lines against the table, requires each to be shown, and requires the info
// list hidden and empty, as it is before any hover.
void expectEverythingShownButTheList(const FormWindow& window, const TreeWindow& expected) {
    const auto portraits = recordsOf(window, ControlKind::Portrait);
    const auto lines = recordsOf(window, ControlKind::Line);
    EXPECT_EQ(int(portraits.size()), expected.portraits);
    EXPECT_EQ(int(lines.size()), expected.lines);
    for (const SceneRecord* r : portraits)
        EXPECT_TRUE(shows(window, r->name)) << r->name.toStdString();
    for (const SceneRecord* r : lines)
        EXPECT_TRUE(shows(window, r->name)) << r->name.toStdString();
    EXPECT_EQ(listState(window), ListState{});
}

void expectListLook(FormWindow& window, const TreeWindow& expected) {
    QWidget* list = window.widgetOf(QStringLiteral("List1"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->geometry(),
              pixels(expected.listLeft, expected.listTop, expected.listWidth, expected.listHeight));
    // For Form2, 8 rows give 4 + 13 * 8 = 108 pixels.
    EXPECT_EQ(list->height(), 4 + 13 * expected.listRows) << "2-pixel edges and 13-pixel rows";

    // Shown with lines in it: its ground in BackColor, its text in ForeColor.
    const QColor back = shownColour(expected.listBack), fore = shownColour(expected.listFore);
    // The 2-pixel edge on each side is cut away so border colours count as neither ground nor
    // text.
    const QImage shown = grab(window).copy(list->geometry().adjusted(2, 2, -2, -2));
    int backPixels = 0, forePixels = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb rgb = shown.pixel(x, y) & 0xFFFFFF;
            backPixels += rgb == (back.rgb() & 0xFFFFFF);
            forePixels += rgb == (fore.rgb() & 0xFFFFFF);
        }
    // More than half of the inner area must be ground colour; the text colour need only appear
    // somewhere.
    EXPECT_GT(backPixels, shown.width() * shown.height() / 2)
        << "ground " << back.name().toStdString();
    EXPECT_GT(forePixels, 0) << "text " << fore.name().toStdString();
}

TEST_F(TreeScene, EachWindowOpensAsStored) {
    for (const TreeWindow& expected : treeWindows()) {
        SCOPED_TRACE(expected.name);
        inTreeWindow(expected.name, [&](FormWindow& window) {
            expectFrame(window, expected);
            expectEverythingShownButTheList(window, expected);

            // The caption names the root as its name line does.
            moveTo(window, centreOf(window, expected.root));
            // Hovering the root portrait filled the list; its first line is the name the caption
            // should carry.
            const QStringList lines = listLines(window);
            ASSERT_FALSE(lines.isEmpty());
            QString name = lines.front();
            if (expected.captionWithoutMiddleName) {
                const QStringList words = name.split(QLatin1Char(' '));
                EXPECT_GE(words.size(), 3) << "the name line carries a middle name";
                // For "A B C" the caption takes "A C": the first and the last word, dropping every
                // word between them.
                name = words.front() + QLatin1Char(' ') + words.back();
            }
            EXPECT_EQ(window.windowTitle(), QStringLiteral("Kelvorn von ") + name);

            expectListLook(window, expected);
        });
    }
}

TEST_F(TreeScene, GenerationsStandInRows) {
    for (const TreeWindow& expected : treeWindows()) {
        SCOPED_TRACE(expected.name);
        inTreeWindow(expected.name, [&](FormWindow& window) {
            QSet<QString> inRows;
            // Only this window's rows are used; each name in a row must exist, stand at the row's
            // top in twips and, once laid out, at the same top in pixels.
            for (const GenerationRow& row : generationRows()) {
                if (QLatin1String(row.window) != QLatin1String(expected.name))
                    continue;
                for (const QString& name : QString::fromLatin1(row.portraits).split(' ')) {
                    inRows.insert(name);
                    const SceneRecord* r = window.record(name);
                    ASSERT_NE(r, nullptr) << name.toStdString();
                    EXPECT_EQ(r->top, row.top) << name.toStdString();
                    EXPECT_EQ(boxOf(window, name).top(), toPixels(row.top)) << name.toStdString();
                    // 800 x 900 twips, but for one smaller portrait.
                    const bool smaller = expected.name == std::string_view("Form6") &&
                                         name == QLatin1String("Picture9");
                    EXPECT_EQ(boxOf(window, name).size(), smaller ? QSize(49, 57) : QSize(53, 60))
                        << name.toStdString();
                }
            }
            QSet<QString> portraits;
            for (const SceneRecord* r : recordsOf(window, ControlKind::Portrait))
                portraits.insert(r->name);
            // Set equality catches both a portrait missing from the rows and a row naming a
            // portrait the window lacks.
            EXPECT_EQ(portraits, inRows) << "every portrait stands in one generation row";
        });
    }
}

// Inclusive on all four edges, so an end point exactly on a portrait's border counts as inside.
bool insideBox(const SceneRecord& box, Twips x, Twips y) {
    return x >= box.left && x <= box.left + box.width && y >= box.top && y <= box.top + box.height;
}

// Tests the line's bounding box inclusively; for a horizontal or vertical line that box is the
// line itself, so an end lying anywhere on another line's span counts as joined.
bool onLine(const SceneRecord& line, Twips x, Twips y) {
    return x >= std::min(line.x1, line.x2) && x <= std::max(line.x1, line.x2) &&
           y >= std::min(line.y1, line.y2) && y <= std::max(line.y1, line.y2);
}

TEST_F(TreeScene, EveryLineJoinsPortraitsOrOtherLines) {
    for (const TreeWindow& expected : treeWindows()) {
        SCOPED_TRACE(expected.name);
        inTreeWindow(expected.name, [&](FormWindow& window) {
            // Lines listed as no branch must exist in the window but are exempt from the joint
            // checks below.
            const QStringList noBranch = linesOfNoBranch(expected.name);
            for (const QString& name : noBranch)
                EXPECT_NE(window.record(name), nullptr) << name.toStdString();
            if (expected.name == std::string_view("Form2")) {
                // Form2's Line8 stands inside Picture4, below its client area.
                const SceneRecord* nested = window.record(QStringLiteral("Line8"));
                const SceneRecord* holder = window.record(QStringLiteral("Picture4"));
                ASSERT_TRUE(nested && holder);
                // container holds the index of the control a line is nested in; the other lines
                // must have 0, the window itself.
                EXPECT_EQ(nested->container, holder->index);
                // Its upper end lies below Picture4's height in twips, so the line falls outside
                // the portrait's own area.
                EXPECT_GT(std::min(nested->y1, nested->y2), holder->height);
            }
            const auto portraits = recordsOf(window, ControlKind::Portrait);
            const auto lines = recordsOf(window, ControlKind::Line);
            for (const SceneRecord* line : lines) {
                if (noBranch.contains(line->name))
                    continue;
                const std::string name = line->name.toStdString();
                EXPECT_EQ(line->container, 0) << name;
                EXPECT_TRUE(line->x1 == line->x2 || line->y1 == line->y2) << name << " is sloped";
                // Both end points are checked: each must touch a portrait or lie on another
                // top-level line, so no connector ends in bare background.
                for (const auto& [x, y] : {std::pair{line->x1, line->y1}, {line->x2, line->y2}}) {
                    const bool inPortrait = std::ranges::any_of(
                        portraits, [&](const SceneRecord* p) { return insideBox(*p, x, y); });
                    const bool onAnother = std::ranges::any_of(lines, [&](const SceneRecord* l) {
                        // Excluding the line itself keeps an end from matching its own span.
                        return l != line && l->container == 0 && onLine(*l, x, y);
                    });
                    EXPECT_TRUE(inPortrait || onAnother)
                        << name << " ends at (" << x << ", " << y << ") in nothing";
                }
            }
        });
    }
}

// Strict comparisons: boxes that only share an edge, one's left equal to the other's right, do not
// overlap.
bool overlap(const SceneRecord& a, const SceneRecord& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

TEST_F(TreeScene, NoPortraitOverlapsAnotherAndTheListStandsClear) {
    for (const TreeWindow& expected : treeWindows()) {
        SCOPED_TRACE(expected.name);
        inTreeWindow(expected.name, [&](FormWindow& window) {
            const auto portraits = recordsOf(window, ControlKind::Portrait);
            for (std::size_t i = 0; i < portraits.size(); ++i)
                for (std::size_t j = i + 1; j < portraits.size(); ++j)
                    EXPECT_FALSE(overlap(*portraits[i], *portraits[j]))
                        << portraits[i]->name.toStdString() << " and "
                        << portraits[j]->name.toStdString();
            const SceneRecord* list = window.record(QStringLiteral("List1"));
            ASSERT_NE(list, nullptr);
            for (const SceneRecord* p : portraits)
                EXPECT_FALSE(overlap(*list, *p)) << p->name.toStdString();
            for (const SceneRecord* line : recordsOf(window, ControlKind::Line)) {
                // Nested lines are skipped; their coordinates are relative to their container and
                // do not compare with the list's.
                if (line->container != 0)
                    continue;
                // Inclusive bounding-box test: a line that only touches the list's edge counts as
                // crossing, unlike the strict test used for portraits.
                const bool crosses = std::max(line->x1, line->x2) >= list->left &&
                                     std::min(line->x1, line->x2) <= list->left + list->width &&
                                     std::max(line->y1, line->y2) >= list->top &&
                                     std::min(line->y1, line->y2) <= list->top + list->height;
                EXPECT_FALSE(crosses) << line->name.toStdString();
            }
        });
    }
}

} // namespace
} // namespace fg::test
