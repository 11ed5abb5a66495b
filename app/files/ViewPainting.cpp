// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/files/ViewPainting.h"

#include "scene/widgets/FormWindow.h"

#include <QPainter>
#include <QScopeGuard>
#include <algorithm>

namespace fg::app {

void paintView(FormWindow& window, QPainter& painter) {
    const bool focusFrames = window.testAttribute(Qt::WA_KeyboardFocusChange);
    window.setAttribute(Qt::WA_KeyboardFocusChange, false);
    const auto restore =
        qScopeGuard([&] { window.setAttribute(Qt::WA_KeyboardFocusChange, focusFrames); });

    // Nothing beyond the window's edges: a background picture may be larger than the window.
    painter.save();
    painter.setClipRect(window.rect(), Qt::IntersectClip);
    const auto unclip = qScopeGuard([&] { painter.restore(); });

    window.render(&painter, QPoint(), QRegion(window.rect()), QWidget::DrawWindowBackground);
    // The window's children from back to front: the scene's controls take their places in
    // its stacking order; a portrait draws the controls it holds.
    const auto& controls = window.controls().all();
    for (QObject* child : window.children()) {
        auto* control = qobject_cast<QWidget*>(child);
        if (!control || std::ranges::find(controls, control) == controls.end() ||
            !control->isVisibleTo(&window))
            continue;
        control->render(&painter, control->pos(), QRegion(),
                        QWidget::DrawWindowBackground | QWidget::DrawChildren);
    }
}

} // namespace fg::app
