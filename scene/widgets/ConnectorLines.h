// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The connector lines of a window as the screen shows them: which of them are drawn, and
// their drawing inside the window's client area or a portrait's. Lines are no widgets: the
// window and the portraits paint them beneath their children and pictures.

#include "scene/model/Scene.h"

#include <QColor>
#include <QRect>
#include <vector>

class QPainter;
class QPalette;
class QRegion;

namespace fg {

class ConnectorLines {
public:
    explicit ConnectorLines(const Scene& scene);

    bool isDrawn(const SceneRecord& line) const { return drawn_[std::size_t(line.index - 1)]; }
    // Whether the line is to be drawn from now on; true if that changes what shows.
    bool setDrawn(const SceneRecord& line, bool drawn);

    // The pixels that a line may cover, in its container's client area: the rectangle of its
    // two end points.
    static QRect pixelsOf(const SceneRecord& line);

    // Draws the lines of a container (0 the window itself) that reach into `dirty`, given in
    // the container's client coordinates as the painter is.
    void paint(QPainter& painter, int container, const QRegion& dirty,
               const QPalette& palette) const;

private:
    const Scene& scene_;
    std::vector<bool> drawn_; // by control index - 1; controls that are no lines stay false
};

} // namespace fg
