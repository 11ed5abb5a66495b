// Familiengalerie: hands the project description to the forms runtime, which runs the rest.
#include "app/ProjectDescription.h"

#include <QGuiApplication>

int main(int argc, char** argv) {
    // The installed desktop entry, by which the desktop shows the running program with the
    // menu entry's name and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(FG_APP_ID));
    return fg::FormsRuntime::start(argc, argv, fg::app::projectDescription());
}
