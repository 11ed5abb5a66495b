// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/widgets/Edges.h"

#include <QPainter>
#include <QPalette>

namespace fg {
namespace {

// The top row and left column of `r`, `shorter` pixels short of its far ends; or its bottom
// row and right column whole.
void fillTopLeft(QPainter& painter, const QRect& r, int shorter, const QColor& colour) {
    painter.fillRect(r.left(), r.top(), r.width() - shorter, 1, colour);
    painter.fillRect(r.left(), r.top(), 1, r.height() - shorter, colour);
}

void fillBottomRight(QPainter& painter, const QRect& r, const QColor& colour) {
    painter.fillRect(r.left(), r.bottom(), r.width(), 1, colour);
    painter.fillRect(r.right(), r.top(), 1, r.height(), colour);
}

} // namespace

void drawFlatBorder(QPainter& painter, const QRect& outer, const QColor& colour) {
    fillTopLeft(painter, outer, 0, colour);
    fillBottomRight(painter, outer, colour);
}

void drawSunkenEdge(QPainter& painter, const QRect& outer, const QPalette& palette) {
    const QRect inner = outer.adjusted(1, 1, -1, -1);
    fillTopLeft(painter, outer, 1, palette.dark().color());
    fillBottomRight(painter, outer, palette.light().color());
    fillTopLeft(painter, inner, 1, palette.shadow().color());
    fillBottomRight(painter, inner, palette.midlight().color());
}

void drawFocusBorder(QPainter& painter, const QRect& outer, int width, const QColor& colour) {
    for (int ring = 0; ring < width; ++ring)
        drawFlatBorder(painter, outer.adjusted(ring, ring, -ring, -ring), colour);
}

} // namespace fg
