// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the tests of the windows' actions share: windows made as the program makes them, with
// their menu and shortcuts, keys typed as a user types them, and the open menu as the user
// reads it.

#include "tests/gallery/GalleryFixture.h"
#include "tests/trees/TreeWindowTest.h"

#include <QString>
#include <ostream>
#include <vector>

class QMenu;

namespace fg::test {

// A text typed character by character into the window that has the keyboard.
void type(QWidget& window, const QString& text);

// The right button pressed and let go at a point of the window.
void rightClick(QWidget& window, QPoint position);

// One entry of a menu as it reads: its text, its shortcut as shown, and whether it can be
// chosen; a separator is "—".
struct MenuEntry {
    QString text;
    QString shortcut;
    bool enabled = true;

    friend bool operator==(const MenuEntry&, const MenuEntry&) = default;
};
void PrintTo(const MenuEntry& entry, std::ostream* out);

// The menu that is open, if any.
QMenu* openMenu();
std::vector<MenuEntry> entriesOf(const QMenu& menu);

// The gallery with every window's actions.
class ActionsTest : public GalleryTest {
protected:
    void SetUp() override;
    FormWindow& openActive();
};

// A family-tree window with its actions, opened as the program opens it.
class TreeActionsTest : public TreeWindowTest {
protected:
    void SetUp() override;
};

} // namespace fg::test
