// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/widgets/ControlWidgets.h"

#include "scene/model/Twips.h"
#include "scene/widgets/FormWindow.h"
#include "scene/widgets/InfoList.h"
#include "scene/widgets/PortraitBox.h"

#include <algorithm>
#include <utility>

namespace fg {

ControlWidgets::ControlWidgets(FormWindow& window, const Scene& scene)
    : widgets_(scene.controls.size(), nullptr) {
    std::vector<std::pair<int, QWidget*>> tabOrder;
    for (const SceneRecord& record : scene.controls) {
        if (record.kind == ControlKind::Line)
            continue;
        // A nested control stands in its portrait's client area.
        QWidget* parent = &window;
        QPoint origin;
        PortraitBox* holder = nullptr;
        if (record.container != 0) {
            holder = static_cast<PortraitBox*>(widgets_[std::size_t(record.container - 1)]);
            parent = holder;
            origin = holder->clientArea().topLeft();
        }
        QWidget* widget = record.kind == ControlKind::Portrait
                              ? static_cast<QWidget*>(new PortraitBox(window, record, parent))
                              : new InfoList(record, parent);
        widget->move(origin + QPoint(toPixels(record.left), toPixels(record.top)));
        if (holder) {
            // A nested control is cut at its portrait's client area, for drawing and for the
            // mouse; where none of it lies inside, a mask wholly outside it shows nothing.
            const QRect inside = widget->geometry().intersected(holder->clientArea());
            widget->setMask(inside.isEmpty() ? QRegion(-1, -1, 1, 1)
                                             : QRegion(inside.translated(-widget->pos())));
        }
        widget->setVisible(record.visible);
        widgets_[std::size_t(record.index - 1)] = widget;
        tabOrder.emplace_back(record.tabIndex, widget);
    }
    // Keyboard focus moves through the windowed controls in TabIndex order.
    std::ranges::sort(tabOrder, {}, &std::pair<int, QWidget*>::first);
    for (std::size_t i = 1; i < tabOrder.size(); ++i)
        QWidget::setTabOrder(tabOrder[i - 1].second, tabOrder[i].second);
}

PortraitBox* ControlWidgets::portrait(const SceneRecord& control) const {
    return qobject_cast<PortraitBox*>(of(control));
}

InfoList* ControlWidgets::list(const SceneRecord& control) const {
    return qobject_cast<InfoList*>(of(control));
}

} // namespace fg
