// SPDX-License-Identifier: GPL-3.0-or-later
// Familiengalerie: hands the project description to the forms runtime, which runs the rest.
#include "app/ProjectDescription.h"
#include "app/actions/WindowActions.h"
#include "scene/access/WindowAccess.h"
#include "scene/widgets/WidgetRuntime.h"

#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

namespace {

// Without a display Qt would abort with a stack of platform messages: say plainly instead.
bool haveDisplay() {
    return qEnvironmentVariableIsSet("QT_QPA_PLATFORM") || qEnvironmentVariableIsSet("DISPLAY") ||
           qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
}

} // namespace

int main(int argc, char** argv) {
    if (!haveDisplay()) {
        std::fputs(
            "Familiengalerie braucht eine grafische Desktop-Sitzung: es ist keine Anzeige "
            "(DISPLAY) eingerichtet.\n"
            "Familiengalerie needs a graphical desktop session: no display (DISPLAY) is set.\n",
            stderr);
        return EXIT_FAILURE;
    }
    QGuiApplication::setApplicationName(QStringLiteral("Familiengalerie"));
    QGuiApplication::setApplicationVersion(QStringLiteral(FG_VERSION));
    // The installed desktop entry, by which the desktop shows the running program with the
    // menu entry's name and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(FG_APP_ID));
    return fg::WidgetRuntime::start(argc, argv, fg::app::projectDescription(),
                                    {fg::addWindowAccess, fg::app::addWindowActions});
}
