#include "scene/access/KeyboardAccess.h"

#include "scene/runtime/Event.h"
#include "scene/widgets/FormWindow.h"
#include "scene/widgets/PortraitBox.h"

#include <QKeyEvent>

namespace fg {

KeyboardAccess::KeyboardAccess(FormWindow& window) : QObject(&window), window_(window) {
    window.installEventFilter(this);
    for (QWidget* control : window.controls().all())
        if (qobject_cast<PortraitBox*>(control))
            control->installEventFilter(this);
}

bool KeyboardAccess::isUsersFocus(Qt::FocusReason reason) {
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
           reason == Qt::ShortcutFocusReason;
}

bool KeyboardAccess::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && !window_.testAttribute(Qt::WA_KeyboardFocusChange)) {
        // The keyboard is in use: from now on the focused portrait shows its frame.
        window_.setAttribute(Qt::WA_KeyboardFocusChange);
        if (QWidget* focus = window_.focusWidget())
            focus->update();
    }
    if (watched == &window_) {
        // Keys that no control took reach the window.
        const bool escape = event->type() == QEvent::KeyPress &&
                            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape;
        if (escape && window_.isShownModally()) {
            window_.close();
            return true;
        }
        return false;
    }
    auto* portrait = qobject_cast<PortraitBox*>(watched);
    if (!portrait)
        return false;
    if (event->type() == QEvent::KeyPress)
        return portraitKey(*portrait, *static_cast<QKeyEvent*>(event));
    if (event->type() == QEvent::FocusIn &&
        isUsersFocus(static_cast<QFocusEvent*>(event)->reason()))
        portrait->raiseEvent(Event::MouseMove);
    return false;
}

bool KeyboardAccess::portraitKey(PortraitBox& portrait, const QKeyEvent& key) {
    const bool enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
    const bool control = key.modifiers().testFlag(Qt::ControlModifier);
    Event raised;
    if (enter && control)
        raised = Event::DblClick;
    else if ((enter || key.key() == Qt::Key_Space) && !control)
        raised = Event::Click;
    else
        return false;
    if (key.isAutoRepeat())
        return true; // a held key is one click
    // The clicked portrait stays in its family's view and keeps the focus: a handler's
    // changes reach the widgets once it is done, so the portrait is never hidden meanwhile.
    portrait.raiseEvent(raised);
    return true;
}

} // namespace fg
