// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/access/ViewAnnouncements.h"

#include "scene/widgets/FormWindow.h"
#include "scene/widgets/InfoList.h"

#include <QStringList>

namespace fg {
namespace {

void describe(QWidget& widget, const QString& description) {
    if (widget.accessibleDescription() != description)
        widget.setAccessibleDescription(description);
}

} // namespace

void announceView(FormWindow& window) {
    // Kept up to date whether or not a screen reader listens, so that one that starts later
    // finds them right: a few dozen widgets after each change.
    QStringList inView;
    for (QWidget* widget : window.controls().all()) {
        if (!widget)
            continue;
        if (auto* list = qobject_cast<InfoList*>(widget)) {
            describe(*list, list->isVisibleTo(&window) ? list->lines().join(u"; ") : QString());
        } else if (widget->isVisibleTo(&window) && !widget->accessibleName().isEmpty()) {
            inView << widget->accessibleName();
        }
    }
    describe(window,
             inView.isEmpty() ? QString() : QStringLiteral("Zu sehen: ") + inView.join(u", "));
}

} // namespace fg
