// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/access/WindowAccess.h"

#include "scene/access/KeyboardAccess.h"
#include "scene/access/PortraitAccessible.h"
#include "scene/access/ViewAnnouncements.h"
#include "scene/runtime/FormInstance.h"
#include "scene/widgets/FormWindow.h"

namespace fg {

void addWindowAccess(FormWindow& window) {
    PortraitAccessible::install();
    // Every control is named as the window class names it: a portrait after the person it
    // shows, the info list by what it holds.
    const FormClass& windowClass = window.instance()->windowClass();
    for (const SceneRecord& control : window.scene().controls)
        if (QWidget* widget = window.controls().of(control))
            widget->setAccessibleName(windowClass.spokenName(control.name));
    new KeyboardAccess(window);
    // A window says who is in view as it loads, before any event, and after every change.
    announceView(window);
    QObject::connect(&window, &FormWindow::stateShown, &window,
                     [&window] { announceView(window); });
}

} // namespace fg
