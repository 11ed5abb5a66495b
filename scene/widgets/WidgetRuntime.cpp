// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/widgets/WidgetRuntime.h"

#include "pictures/PictureRecord.h"
#include "scene/model/StoredForm.h"
#include "scene/widgets/FormWindow.h"

#include <QApplication>
#include <QMessageBox>

namespace fg {

WidgetRuntime::WidgetRuntime(ProjectDescription project, std::vector<Extension> extensions)
    : FormsRuntime(std::move(project),
                   [this](FormInstance& instance) { return makeWindow(instance); }),
      extensions_(std::move(extensions)) {
    setErrorReporter([this](const Failure& failure) { showError(failure); });
}

WidgetRuntime::~WidgetRuntime() {
    // The window icons are made once per run.
    pictures::PictureCache::instance().forgetIcons();
}

int WidgetRuntime::start(int argc, char** argv, ProjectDescription project,
                         std::vector<Extension> extensions) {
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    WidgetRuntime runtime(std::move(project), std::move(extensions));
    return runtime.run();
}

WindowView::Handle WidgetRuntime::makeWindow(FormInstance& instance) {
    auto* window = new FormWindow(instance);
    for (const Extension& extend : extensions_)
        extend(*window);
    if (&instance == startupInstance())
        QObject::connect(window, &FormWindow::firstFrameOut, window,
                         [this, window] { afterStartupFrame(*window); });
    return WindowView::Handle(window);
}

void WidgetRuntime::showError(const Failure& failure) {
    QWidget* parent = nullptr;
    if (!modalWindows().empty())
        parent = FormWindow::of(*modalWindows().back());
    if (!parent && startupInstance())
        parent = FormWindow::of(*startupInstance());
    QMessageBox::critical(parent, QApplication::applicationDisplayName(),
                          QStringLiteral("Laufzeitfehler\n\n%1").arg(failure.describe()));
}

void WidgetRuntime::afterStartupFrame(FormWindow& startup) {
    // Windows without an icon of their own, such as the error messages, show the startup
    // window's.
    QApplication::setWindowIcon(startup.windowIcon());
    // A window's background is the largest of its pictures, and Qt's GIF reader takes some
    // 2.5 ms over a family tree's: the other windows' backgrounds are decoded once the
    // startup window's first frame is out and held for the run, so that no window waits for
    // them when it opens. One that fails is left to its window's load, which reports it.
    if (!preparedBackgrounds_.empty())
        return;
    for (const FormClass* windowClass : project().windowClasses) {
        if (windowClass == project().windowClasses.front())
            continue;
        try {
            const Scene scene = decodeScene(windowClass->storedScene, windowClass->name);
            if (!scene.window.picture.isEmpty())
                preparedBackgrounds_.push_back(
                    pictures::PictureCache::instance().decode(scene.window.picture));
        } catch (const SceneFormatError&) {
        } catch (const pictures::PictureError&) {
        }
    }
}

} // namespace fg
