// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every window's context menu, over the scene and any of its controls: it opens when the
// right button is let go (so that a move with the right button held stays a move, as ever),
// and by the Menu key or Shift+F10 at the control that has the focus. It lists the gallery's
// steps back and forward, then the window's actions, each with its shortcut; an entry that
// cannot act is disabled. A window that a modal window stands over takes no input, its menu
// included.

#include <QList>
#include <QMenu>
#include <QObject>
#include <QPointer>

class QAction;
class QPoint;

namespace fg {
class FormWindow;
}

namespace fg::app {

class WindowMenu : public QObject {
public:
    // `actions` in the order the menu lists them, a null action for a separator.
    WindowMenu(FormWindow& window, QList<QAction*> actions);

    // Opens the menu at a place on the screen.
    void popup(const QPoint& global);
    // The menu, while it is open; else null.
    QMenu* openMenu() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QMenu* makeMenu();

    FormWindow& window_;
    QList<QAction*> actions_;
    QPointer<QMenu> menu_; // made as it first opens
};

} // namespace fg::app
