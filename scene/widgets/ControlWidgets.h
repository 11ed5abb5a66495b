// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The widgets of a window's portraits and info list, made from its scene: each at its place
// as the scene stores it, shown or hidden; a nested control inside its portrait's client area
// and cut at its edges; and the keyboard's focus chain through them in TabIndex order.

#include "scene/model/Scene.h"

#include <QWidget>
#include <vector>

namespace fg {

class FormWindow;
class InfoList;
class PortraitBox;

class ControlWidgets {
public:
    ControlWidgets(FormWindow& window, const Scene& scene);

    // The widget of a portrait or info list; null for a line.
    QWidget* of(const SceneRecord& control) const {
        return widgets_[std::size_t(control.index - 1)];
    }
    PortraitBox* portrait(const SceneRecord& control) const;
    InfoList* list(const SceneRecord& control) const;

    // The widgets in control order, null for the lines.
    const std::vector<QWidget*>& all() const { return widgets_; }

private:
    std::vector<QWidget*> widgets_; // by control index - 1; owned by their parents
};

} // namespace fg
