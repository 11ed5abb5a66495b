// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/access/PortraitAccessible.h"

#include "scene/runtime/FormInstance.h"
#include "scene/widgets/FormWindow.h"
#include "scene/widgets/PortraitBox.h"

#include <QPointer>

namespace fg {
namespace {

QAccessibleInterface* portraitInterface(const QString&, QObject* object) {
    auto* portrait = qobject_cast<PortraitBox*>(object);
    return portrait ? new PortraitAccessible(portrait) : nullptr;
}

} // namespace

PortraitAccessible::PortraitAccessible(PortraitBox* portrait)
    : QAccessibleWidget(portrait, portrait->reactsTo(Event::Click) ? QAccessible::Button
                                                                   : QAccessible::Graphic) {}

void PortraitAccessible::install() {
    static const bool installed = (QAccessible::installFactory(portraitInterface), true);
    Q_UNUSED(installed);
}

PortraitBox* PortraitAccessible::portrait() const {
    return static_cast<PortraitBox*>(widget());
}

QString PortraitAccessible::doubleClickAction() const {
    const auto* window = qobject_cast<const FormWindow*>(portrait()->window());
    const FormInstance* instance = window ? window->instance() : nullptr;
    const EventBinding* binding =
        instance ? instance->windowClass().find(portrait()->record().name, Event::DblClick)
                 : nullptr;
    return binding ? binding->actionName : QString();
}

QStringList PortraitAccessible::actionNames() const {
    QStringList names;
    if (portrait()->reactsTo(Event::Click))
        names << pressAction();
    if (const QString action = doubleClickAction(); !action.isEmpty())
        names << action;
    if (portrait()->focusPolicy() != Qt::NoFocus)
        names << setFocusAction();
    return names;
}

void PortraitAccessible::doAction(const QString& action) {
    // A window under a modal one takes no action, as it takes no input: while a family tree
    // is open no gallery handler runs. The handler runs once the call that asked for it has
    // been answered (opening a family tree waits in its window's event loop until the window
    // is closed), so the window is asked again then.
    if (isBlocked(portrait()))
        return;
    QPointer<PortraitBox> portrait(this->portrait());
    auto later = [portrait](auto act) {
        QMetaObject::invokeMethod(
            portrait,
            [portrait, act] {
                if (portrait && !isBlocked(portrait))
                    act(*portrait);
            },
            Qt::QueuedConnection);
    };
    if (action == pressAction())
        later([](PortraitBox& p) { p.raiseEvent(Event::Click); });
    else if (!action.isEmpty() && action == doubleClickAction())
        later([](PortraitBox& p) { p.raiseDoubleClick(); });
    else if (action == setFocusAction())
        focus(*portrait);
}

// The focus moves to the portrait and points at it, as the Tab key's does; also where the
// portrait has the focus already or its window is not the active one (the assistive
// technology's own window may be, or the desktop activates none).
void PortraitAccessible::focus(PortraitBox& portrait) {
    portrait.setFocus(Qt::OtherFocusReason);
    portrait.raiseEvent(Event::MouseMove);
}

bool PortraitAccessible::isBlocked(const PortraitBox* portrait) {
    const auto* window = qobject_cast<const FormWindow*>(portrait->window());
    return window && window->isBlockedByModal();
}

} // namespace fg
