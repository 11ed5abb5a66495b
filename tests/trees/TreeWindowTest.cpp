// SPDX-License-Identifier: GPL-3.0-or-later
#include "TreeWindowTest.h"

#include "app/ProjectDescription.h"
#include "scene/model/Twips.h"

#include <QEvent>
#include <QWidget>
#include <cstdlib>

namespace fg::test {
namespace {

// Converts a twip point to pixels coordinate by coordinate.
QPoint pixelOf(Twips x, Twips y) {
    return {toPixels(x), toPixels(y)};
}

// The pixels of a horizontal or vertical line, or the first end point of any other.
std::vector<QPoint> pixelsOf(const SceneRecord& line) {
    const QPoint from = pixelOf(line.x1, line.y1), to = pixelOf(line.x2, line.y2);
    std::vector<QPoint> pixels;
    // The test is made after conversion, so a line whose ends round to the same row or column
    // counts as straight.
    if (from.x() == to.x() || from.y() == to.y()) {
        // Each component is the sign of the difference, -1, 0 or 1; from (10, 5) to (7, 5) the
        // step is (-1, 0) and the walk gives 10, 9 and 8, stopping before the far end.
        const QPoint step((to.x() > from.x()) - (to.x() < from.x()),
                          (to.y() > from.y()) - (to.y() < from.y()));
        for (QPoint p = from; p != to; p += step)
            pixels.push_back(p);
    }
    // A sloped line, or one whose ends round to the same pixel, gets its first end point instead,
    // so callers never receive an empty list.
    if (pixels.empty())
        pixels.push_back(from);
    return pixels;
}

} // namespace

void TreeWindowTest::inTreeWindow(const char* name, const std::function<void(FormWindow&)>& body) {
    // A test may call this several times; the program starts only on the first call.
    if (!runtime)
        start(app::projectDescription());
    const QString window = QLatin1String(name);
    std::unique_ptr<FormInstance>& reference = runtime->programReference(window);
    // The reference keeps the instance after it unloads, so only the first call for a window
    // creates it and later calls reuse it.
    if (!reference)
        runtime->createInstance(runtime->windowClass(window), reference);
    FormInstance& instance = *reference;
    bool ran = false;
    // The callback runs once the window shows modally inside instance.show; body acts on the open
    // window, and close ends the modal loop so that show can return.
    whenModalShows([&](QWidget& modal) {
        ran = true;
        EXPECT_EQ(&modal, FormWindow::of(instance));
        if (FormWindow::of(instance))
            body(*FormWindow::of(instance));
        modal.close();
    });
    const Status status = instance.show(1);
    // The failure's description is built only when the status failed.
    EXPECT_TRUE(status.isOk()) << (status.isOk() ? "" : qPrintable(status.failure().describe()));
    EXPECT_TRUE(ran) << name << " never showed";
    EXPECT_FALSE(instance.isLoaded()) << "closing unloads " << name;
}

void PrintTo(const ListState& state, std::ostream* out) {
    *out << (state.shown ? "shown" : "hidden") << " with " << state.lines.size() << " lines";
    for (const QString& line : state.lines)
        *out << "\n  \"" << line.toStdString() << '"';
}

ListState listState(const FormWindow& window) {
    return {shows(window, QStringLiteral("List1")), listLines(window)};
}

QRect boxOf(const FormWindow& window, const QString& control) {
    const QWidget* widget = window.widgetOf(control);
    return widget ? widget->geometry() : QRect();
}

QPoint backgroundPoint(const FormWindow& window) {
    // Two pixels clear of everything, so that no rounding puts the point on a control.
    std::vector<QRect> covered;
    // Line pixels are kept as points rather than boxes, so background beside a line stays
    // available.
    std::vector<QPoint> linePixels;
    for (const SceneRecord& r : window.scene().controls) {
        // Only controls placed directly on the window are considered.
        if (r.container != 0)
            continue;
        if (r.kind == ControlKind::Line) {
            const std::vector<QPoint> pixels = pixelsOf(r);
            linePixels.insert(linePixels.end(), pixels.begin(), pixels.end());
            // pixelsOf stops before the far end, so that end is added here; for a sloped line this
            // keeps both ends.
            linePixels.push_back(pixelOf(r.x2, r.y2));
        } else {
            covered.push_back(boxOf(window, r.name).adjusted(-2, -2, 2, 2));
        }
    }
    // A 4-pixel grid from 3 pixels in, scanned row by row, so the first bare point from the top
    // left is returned and every call on the same layout gives the same point.
    for (int y = 3; y < window.height() - 3; y += 4)
        for (int x = 3; x < window.width() - 3; x += 4) {
            const QPoint p(x, y);
            const bool nearControl =
                std::ranges::any_of(covered, [&](const QRect& box) { return box.contains(p); });
            const bool nearLine = std::ranges::any_of(linePixels, [&](const QPoint& q) {
                return std::abs(q.x() - x) <= 2 && std::abs(q.y() - y) <= 2;
            });
            if (!nearControl && !nearLine)
                return p;
        }
    // Records a non-fatal failure and returns (0, 0), so the calling test goes on but fails.
    ADD_FAILURE() << "no bare client area in " << window.scene().window.name.toStdString();
    return {};
}

std::optional<QPoint> exposedPointOf(const FormWindow& window, const QString& line) {
    const SceneRecord* r = window.record(line);
    if (!r || r->kind != ControlKind::Line || r->container != 0)
        return std::nullopt;
    std::vector<QPoint> pixels = pixelsOf(*r);
    // From the middle outwards: the ends of stubs and drops lie under portraits.
    const QPoint middle = pixels[pixels.size() / 2];
    // Ordering by Manhattan distance from the middle tries the centre first; for 10 pixels the
    // middle is index 5, and the pixels at indices 4 and 6 come next.
    std::ranges::sort(pixels, {}, [&](const QPoint& p) { return (p - middle).manhattanLength(); });
    const QRect list = boxOf(window, QStringLiteral("List1"));
    // A point qualifies if it lies inside the window, over no child widget, and outside the list's
    // box even while the list is hidden.
    for (const QPoint& p : pixels)
        if (window.rect().contains(p) && !window.childAt(p) && !list.contains(p))
            return p;
    return std::nullopt;
}

HideCounter::HideCounter(QWidget* watched) {
    watched->installEventFilter(this);
}

// Counts and lets the event pass; returning false leaves the widget's own handling of Hide
// untouched.
bool HideCounter::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::Hide)
        ++count_;
    return false;
}

} // namespace fg::test
