// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/widgets/WindowFrame.h"

#include "scene/widgets/X11Display.h"

#include <QGuiApplication>
#include <QWidget>

namespace fg {

void applyWindowFrame(QWidget& window, BorderStyle style, bool showInTaskbar, const QRect& client) {
    // Each style sets its own flags. A BorderStyle value not listed here leaves the window's flags
    // as they were.
    switch (style) {
    case BorderStyle::Sizable:
        window.setWindowFlags(Qt::Window);
        break;
    case BorderStyle::FixedDialog:
        window.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                              Qt::MSWindowsFixedSizeDialogHint);
        break;
    case BorderStyle::SizableToolWindow:
        window.setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowCloseButtonHint);
        break;
    }
    // The flags are set before the geometry. On a top-level widget, Qt's geometry is the client
    // area without the frame, so `client` places the inside of the window.
    window.setGeometry(client);
    // Only the fixed dialog is locked to its size. The other two styles stay resizable.
    if (style == BorderStyle::FixedDialog)
        window.setFixedSize(client.size());
    // The taskbar hint is given only on X11. It has to go out before the window is first mapped,
    // so this must run before the window is shown.
    if (!showInTaskbar && QGuiApplication::platformName() == QLatin1String("xcb"))
        skipTaskbar(window);
}

} // namespace fg
