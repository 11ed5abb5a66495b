// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/widgets/ConnectorLines.h"

#include "scene/model/Twips.h"
#include "scene/widgets/Colour.h"
#include "scene/widgets/LineDrawing.h"

#include <QPainter>
#include <QRegion>

namespace fg {

ConnectorLines::ConnectorLines(const Scene& scene) : scene_(scene) {
    // Only lines visible in the scene start drawn; other controls keep a false slot so positions
    // stay at index - 1.
    drawn_.reserve(scene.controls.size());
    for (const SceneRecord& control : scene.controls)
        drawn_.push_back(control.kind == ControlKind::Line && control.visible);
}

bool ConnectorLines::setDrawn(const SceneRecord& line, bool drawn) {
    const auto at = std::size_t(line.index - 1);
    // No change returns false, so callers can skip a repaint.
    if (drawn_[at] == drawn)
        return false;
    drawn_[at] = drawn;
    return true;
}

QRect ConnectorLines::pixelsOf(const SceneRecord& line) {
    // Normalised so a line from (100,50) to (20,10) yields the rectangle from (20,10) to (100,50),
    // with both end points inside.
    return QRect(QPoint(toPixels(line.x1), toPixels(line.y1)),
                 QPoint(toPixels(line.x2), toPixels(line.y2)))
        .normalized();
}

void ConnectorLines::paint(QPainter& painter, int container, const QRegion& dirty,
                           const QPalette& palette) const {
    // Every control is checked on each paint; a line is drawn only if it belongs to this
    // container, is drawn, and its rectangle meets the dirty region.
    for (const SceneRecord& r : scene_.controls) {
        if (r.kind != ControlKind::Line || r.container != container || !isDrawn(r) ||
            !dirty.intersects(pixelsOf(r)))
            continue;
        drawConnectorLine(painter, QPoint(toPixels(r.x1), toPixels(r.y1)),
                          QPoint(toPixels(r.x2), toPixels(r.y2)), toQColor(r.borderColor, palette));
    }
}

} // namespace fg
