// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/actions/AboutBox.h"

#include "app/actions/WindowAction.h"
#include "scene/widgets/FormWindow.h"

#include <QMessageBox>

namespace fg::app {

AboutBox::AboutBox(FormWindow& window)
    : QAction(QStringLiteral("Über Familiengalerie"), &window), window_(window) {
    // No shortcut is passed, so the key sequence stays empty, but the action still joins the
    // window's actions.
    makeWindowAction(*this, window);
    connect(this, &QAction::triggered, this, [this] {
        // The text is built anew on each trigger. Because text() is static, it needs no window.
        QMessageBox::about(&window_, QStringLiteral("Über Familiengalerie"), text());
    });
}

QString AboutBox::text() {
    // FG_VERSION is a macro pasted in as a string literal. %2 comes from qVersion(), which gives
    // the Qt library the program runs against, not the one it was built with.
    return QStringLiteral(
               "<h3>Familiengalerie %1</h3>"
               "<p>Die Bildergalerie und die Stammbäume einer Familie, zum Ansehen am "
               "Bildschirm.</p>"
               "<p>Lizenz: das Programm unter GPL-3.0-or-later, die Bilder und die Texte der "
               "Familie unter CC-BY-SA-4.0.</p>"
               "<p>Läuft mit Qt %2.</p>"
               "<p>Die Namen, Lebensdaten und Bilder stammen aus den Unterlagen und Fotografien "
               "der Familie und sind in das Programm eingebaut; es liest keine Daten von "
               "außen.</p>")
        .arg(QStringLiteral(FG_VERSION), QString::fromLatin1(qVersion()));
}

} // namespace fg::app
