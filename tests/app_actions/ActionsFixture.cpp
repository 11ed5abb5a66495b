// SPDX-License-Identifier: GPL-3.0-or-later
#include "ActionsFixture.h"

#include "app/actions/WindowActions.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>

namespace fg::test {

// Sends each character as one key click to the window's handle, then processes events once at the
// end. Latin letters, digits and space carry their upper-case key code, so 'k' gives Qt::Key_K
// with text "k"; any other character, like 'ü', gets Qt::Key_unknown and only its text.
void type(QWidget& window, const QString& text) {
    for (const QChar c : text) {
        // The key of a Latin letter or digit as the keyboard names it; any other character
        // comes as text alone, as from a compose key.
        const char latin = c.toLatin1();
        const Qt::Key code = (latin >= 'a' && latin <= 'z') || (latin >= 'A' && latin <= 'Z') ||
                                     (latin >= '0' && latin <= '9') || latin == ' '
                                 ? Qt::Key(c.toUpper().unicode())
                                 : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, window.windowHandle(), code, QString(c), Qt::NoModifier);
    }
    processEvents();
}

// Press and release at one point, then events are processed so a context menu it opens is up
// before openMenu looks.
void rightClick(QWidget& window, QPoint position) {
    QTest::mousePress(window.windowHandle(), Qt::RightButton, Qt::NoModifier, position);
    QTest::mouseRelease(window.windowHandle(), Qt::RightButton, Qt::NoModifier, position);
    processEvents();
}

void PrintTo(const MenuEntry& entry, std::ostream* out) {
    *out << '"' << entry.text.toStdString() << "\" " << entry.shortcut.toStdString()
         << (entry.enabled ? "" : " (disabled)");
}

QMenu* openMenu() {
    // Null when no popup is active or the active popup is no QMenu.
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

std::vector<MenuEntry> entriesOf(const QMenu& menu) {
    std::vector<MenuEntry> entries;
    for (const QAction* action : menu.actions()) {
        // A separator is an enabled "—" with no shortcut, so expected lists compare with
        // operator==.
        if (action->isSeparator())
            entries.push_back({QStringLiteral("—"), {}, true});
        else
            entries.push_back({action->text(),
                               action->shortcut().toString(QKeySequence::NativeText),
                               action->isEnabled()});
    }
    return entries;
}

void ActionsTest::SetUp() {
    GalleryTest::SetUp();
    // Appended after the base SetUp, so the base's extensions stay first.
    extensions.push_back(app::addWindowActions);
}

FormWindow& ActionsTest::openActive() {
    FormWindow& window = open();
    // Activated so keys sent afterwards go to it as the active window.
    activate(window);
    return window;
}

void TreeActionsTest::SetUp() {
    TreeWindowTest::SetUp();
    extensions.push_back(app::addWindowActions);
}

} // namespace fg::test
