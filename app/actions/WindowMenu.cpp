// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/actions/WindowMenu.h"

#include "gallery/GalleryHistory.h"
#include "scene/widgets/FormWindow.h"

#include <QAbstractScrollArea>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>

namespace fg::app {

WindowMenu::WindowMenu(FormWindow& window, QList<QAction*> actions)
    : QObject(&window), window_(window), actions_(std::move(actions)) {
    window.installEventFilter(this);
    for (QWidget* control : window.controls().all()) {
        if (!control)
            continue;
        control->installEventFilter(this);
        // The info list takes the mouse in its viewport.
        if (auto* area = qobject_cast<QAbstractScrollArea*>(control))
            area->viewport()->installEventFilter(this);
    }
}

void WindowMenu::popup(const QPoint& global) {
    if (window_.isBlockedByModal() || !window_.isLoaded())
        return;
    if (!menu_)
        menu_ = makeMenu();
    menu_->popup(global);
}

// One menu for the window's life: screen readers keep what they learnt of its entries, which
// would name nothing in a menu made anew.
QMenu* WindowMenu::makeMenu() {
    auto* menu = new QMenu(&window_);
    menu->setAccessibleName(QStringLiteral("Kontextmenü"));
    // The gallery's history is made as it loads, after these actions.
    if (const gallery::GalleryHistory* history = gallery::GalleryHistory::of(window_)) {
        menu->addAction(history->backAction());
        menu->addAction(history->forwardAction());
        menu->addSeparator();
    }
    for (QAction* action : actions_) {
        if (action)
            menu->addAction(action);
        else
            menu->addSeparator();
    }
    return menu;
}

QMenu* WindowMenu::openMenu() const {
    return menu_ && menu_->isVisible() ? menu_.data() : nullptr;
}

bool WindowMenu::eventFilter(QObject* watched, QEvent* event) {
    auto* widget = static_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::RightButton ||
            !widget->rect().contains(mouse->position().toPoint()))
            return false;
        popup(mouse->globalPosition().toPoint());
        return false; // the release goes on, as before: no click is made of it
    }
    case QEvent::ContextMenu: {
        // Qt asks for the menu as the right button goes down; it opens as it comes up.
        const auto* request = static_cast<QContextMenuEvent*>(event);
        if (request->reason() != QContextMenuEvent::Mouse)
            popup(request->globalPos());
        return true;
    }
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool menuKey = key->key() == Qt::Key_Menu && key->modifiers() == Qt::NoModifier;
        const bool shiftF10 = key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier;
        if (!menuKey && !shiftF10)
            return false;
        QWidget* at = window_.focusWidget() ? window_.focusWidget() : &window_;
        popup(at->mapToGlobal(at->rect().center()));
        return true;
    }
    default:
        return false;
    }
}

} // namespace fg::app
