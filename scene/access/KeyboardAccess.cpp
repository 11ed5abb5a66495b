// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/access/KeyboardAccess.h"

#include "scene/runtime/Event.h"
#include "scene/widgets/FormWindow.h"
#include "scene/widgets/PortraitBox.h"

#include <QKeyEvent>

namespace fg {
namespace {

// Tab or Shift+Tab as Qt's widgets take them, without Ctrl or Alt.
bool isTab(const QKeyEvent& key) {
    return (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab) &&
           !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

// Whether a key is a use of the keyboard's focus, after which the focused portrait shows its
// frame. A modifier pressed alone, or on its way to a shortcut such as Alt+Left or Ctrl+F,
// is none: the shortcuts act on the window, not on the control that has the focus. Ctrl+Enter
// is the double-click of the focused portrait.
bool usesTheFocus(const QKeyEvent& key) {
    switch (key.key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
        return false;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return !(key.modifiers() & (Qt::AltModifier | Qt::MetaModifier));
    default:
        return !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    }
}

} // namespace

KeyboardAccess::KeyboardAccess(FormWindow& window) : QObject(&window), window_(window) {
    window.installEventFilter(this);
    for (QWidget* control : window.controls().all())
        if (control)
            control->installEventFilter(this);
}

bool KeyboardAccess::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto& key = *static_cast<QKeyEvent*>(event);
    if (!window_.testAttribute(Qt::WA_KeyboardFocusChange) && usesTheFocus(key)) {
        // The keyboard is in use: from now on the focused portrait shows its frame.
        window_.setAttribute(Qt::WA_KeyboardFocusChange);
        if (QWidget* focus = window_.focusWidget())
            focus->update();
    }
    if (isTab(key)) {
        tab(key.key() == Qt::Key_Tab && !key.modifiers().testFlag(Qt::ShiftModifier));
        return true;
    }
    if (watched == &window_) {
        // Keys that no control took reach the window.
        if (key.key() == Qt::Key_Escape && window_.isShownModally()) {
            window_.close();
            return true;
        }
        return false;
    }
    auto* portrait = qobject_cast<PortraitBox*>(watched);
    return portrait && portraitKey(*portrait, key);
}

// The Tab key moves the focus as Qt's widgets do, and here rather than in Qt, so that the
// portrait it reaches is pointed at by the user's key alone. Qt moves the focus the same way
// by itself when the control that has it hides, and that points at nobody.
void KeyboardAccess::tab(bool forward) {
    const QWidget* before = window_.focusWidget();
    window_.moveFocus(forward);
    auto* portrait = qobject_cast<PortraitBox*>(window_.focusWidget());
    if (portrait && portrait != before)
        portrait->raiseEvent(Event::MouseMove);
}

bool KeyboardAccess::portraitKey(PortraitBox& portrait, const QKeyEvent& key) {
    const bool enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
    const bool control = key.modifiers().testFlag(Qt::ControlModifier);
    const bool doubleClick = enter && control;
    if (!doubleClick && !((enter || key.key() == Qt::Key_Space) && !control))
        return false;
    if (key.isAutoRepeat())
        return true; // a held key is one click
    // The clicked portrait stays in its family's view and keeps the focus: a handler's
    // changes reach the widgets once it is done, so the portrait is never hidden meanwhile.
    if (doubleClick)
        portrait.raiseDoubleClick();
    else
        portrait.raiseEvent(Event::Click);
    return true;
}

} // namespace fg
