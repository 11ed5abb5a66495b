#include "scene/access/Accessibility.h"

#include "scene/widgets/FormWindow.h"
#include "scene/widgets/InfoList.h"
#include "scene/widgets/PortraitBox.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QStringList>

namespace fg {
namespace {

class PortraitAccessible : public QAccessibleWidget {
public:
    explicit PortraitAccessible(PortraitBox* portrait)
        : QAccessibleWidget(portrait, portrait->reactsTo(Event::Click) ? QAccessible::Button
                                                                       : QAccessible::Graphic) {}

    QStringList actionNames() const override {
        QStringList names;
        if (portrait()->reactsTo(Event::Click))
            names << pressAction();
        if (portrait()->reactsTo(Event::DblClick))
            names << openTreeActionName();
        if (portrait()->focusPolicy() != Qt::NoFocus)
            names << setFocusAction();
        return names;
    }

    void doAction(const QString& action) override {
        // A window under a modal one takes no action, as it takes no input: while a family
        // tree is open no gallery handler runs. The handler runs once the call that asked
        // for it has been answered (opening a family tree waits in its window's event loop
        // until the window is closed), so the window is asked again then.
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
        else if (action == openTreeActionName())
            later([](PortraitBox& p) { p.raiseEvent(Event::DblClick); });
        else if (action == setFocusAction())
            focus(*portrait);
    }

private:
    PortraitBox* portrait() const { return static_cast<PortraitBox*>(widget()); }

    // The focus moves to the portrait and points at it, as the keyboard's does. Where no focus
    // event comes, because the portrait has the focus already or its window is not the active
    // one (the assistive technology's own window may be, or the desktop activates none), the
    // portrait is pointed at here.
    static void focus(PortraitBox& portrait) {
        const bool hadFocus = portrait.hasFocus();
        portrait.setFocus(Qt::ShortcutFocusReason);
        if (hadFocus || !portrait.hasFocus())
            portrait.raiseEvent(Event::MouseMove);
    }

    static bool isBlocked(const PortraitBox* portrait) {
        const auto* window = qobject_cast<const FormWindow*>(portrait->window());
        return window && window->isBlockedByModal();
    }
};

QAccessibleInterface* portraitInterface(const QString&, QObject* object) {
    auto* portrait = qobject_cast<PortraitBox*>(object);
    return portrait ? new PortraitAccessible(portrait) : nullptr;
}

void describe(QWidget& widget, const QString& description) {
    if (widget.accessibleDescription() != description)
        widget.setAccessibleDescription(description);
}

} // namespace

QString openTreeActionName() {
    return QStringLiteral("Stammbaum öffnen");
}

void installPortraitAccessibility() {
    static const bool installed = (QAccessible::installFactory(portraitInterface), true);
    Q_UNUSED(installed);
}

void announceChanges(FormWindow& window) {
    // Kept up to date whether or not a screen reader listens, so that one that starts later
    // finds them right: a few dozen controls after each event.
    QStringList inView;
    InfoList* list = nullptr;
    bool listShowing = false;
    for (const LoadedControl& control : window.loadedControls()) {
        if (auto* info = qobject_cast<InfoList*>(control.widget)) {
            list = info;
            listShowing = window.isShowing(control);
        } else if (control.widget && window.isShowing(control) &&
                   !control.widget->accessibleName().isEmpty())
            inView << control.widget->accessibleName();
    }
    describe(window,
             inView.isEmpty() ? QString() : QStringLiteral("Zu sehen: ") + inView.join(u", "));
    if (!list)
        return;
    QStringList lines;
    if (listShowing)
        for (int i = 0; i < list->count(); ++i)
            lines << list->item(i)->text();
    describe(*list, lines.join(u"; "));
}

} // namespace fg
