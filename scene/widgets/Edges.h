// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The borders of portraits and of the info list, filled pixel by pixel as whole pixels of
// the window: on a screen with a device pixel ratio of 2 each is exactly twice as thick,
// where a pen's lines would be thinner or fall between pixels.

#include <QColor>
#include <QRect>

class QPainter;
class QPalette;

namespace fg {

// A flat border: one pixel all round `outer`.
void drawFlatBorder(QPainter& painter, const QRect& outer, const QColor& colour);

// A 2-pixel sunken edge all round `outer`: the outer ring dark at the top and left and light
// at the bottom and right, the inner ring shadow and midlight, as the platform draws it.
void drawSunkenEdge(QPainter& painter, const QRect& outer, const QPalette& palette);

// The keyboard focus on a box: its border of `width` pixels all round `outer` in `colour`,
// so that the frame shows without covering what the box holds.
void drawFocusBorder(QPainter& painter, const QRect& outer, int width, const QColor& colour);

} // namespace fg
