// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a window shows now, drawn on any paint device from the painter's origin at the
// window's size in pixels: its back layer and lines, then the portraits and the info list that
// show, each as its widget paints it. Lines are rectangles and text is text, so that on a PDF
// or SVG device they stay vectors; pictures are drawn whole, at their own resolution. What the
// program lays over the scene (the find field) and the keyboard's focus frame stay out: they
// are no part of the family's view.

class QPainter;

namespace fg {
class FormWindow;
}

namespace fg::app {

void paintView(FormWindow& window, QPainter& painter);

} // namespace fg::app
