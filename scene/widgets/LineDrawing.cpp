// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/widgets/LineDrawing.h"

#include <QPaintEngine>
#include <QPainter>
#include <algorithm>
#include <cstdlib>

namespace fg {
namespace {

// numerator / denominator rounded to the nearest whole number, halves away from zero.
int nearest(int numerator, int denominator) {
    const int magnitude = (2 * std::abs(numerator) + denominator) / (2 * denominator);
    return numerator < 0 ? -magnitude : magnitude;
}

// Whether the painter writes vectors (a PDF, a printer, an SVG drawing) rather than pixels.
bool drawsVectors(const QPainter& painter) {
    const QPaintEngine* engine = painter.paintEngine();
    return engine && (engine->type() == QPaintEngine::Pdf || engine->type() == QPaintEngine::SVG ||
                      engine->type() == QPaintEngine::Picture);
}

// On paper and in a vector drawing a line is one stroke, not its pixels: one pixel wide with
// square ends, through the centres of its first and last pixel, it covers what the screen
// shows and stays straight at any size.
void strokeConnectorLine(QPainter& painter, QPoint first, QPoint last, const QColor& colour) {
    painter.save();
    painter.setPen(QPen(colour, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawLine(QPointF(first) + QPointF(0.5, 0.5), QPointF(last) + QPointF(0.5, 0.5));
    painter.restore();
}

} // namespace

void drawConnectorLine(QPainter& painter, QPoint from, QPoint to, const QColor& colour) {
    const int dx = to.x() - from.x();
    const int dy = to.y() - from.y();
    if (dx == 0 && dy == 0)
        return;
    const int steps = std::max(std::abs(dx), std::abs(dy));
    if (steps > 1 && drawsVectors(painter)) {
        const QPoint last(from.x() + nearest((steps - 1) * dx, steps),
                          from.y() + nearest((steps - 1) * dy, steps));
        strokeConnectorLine(painter, from, last, colour);
        return;
    }
    if (dy == 0) { // horizontal: from the first end point up to the last, which stays out
        const int left = dx > 0 ? from.x() : to.x() + 1;
        painter.fillRect(left, from.y(), std::abs(dx), 1, colour);
        return;
    }
    if (dx == 0) {
        const int top = dy > 0 ? from.y() : to.y() + 1;
        painter.fillRect(from.x(), top, 1, std::abs(dy), colour);
        return;
    }
    // Step along the longer axis; on the other take the nearest pixel, halves away from the
    // first end point. The last end point stays out.
    for (int i = 0; i < steps; ++i) {
        const int x = from.x() + nearest(i * dx, steps);
        const int y = from.y() + nearest(i * dy, steps);
        painter.fillRect(x, y, 1, 1, colour);
    }
}

} // namespace fg
