#include "scene/runtime/FormsRuntime.h"

#include "pictures/PictureCache.h"
#include "pictures/PictureRecord.h"
#include "scene/access/Accessibility.h"
#include "scene/model/StoredForm.h"
#include "scene/runtime/FaultInjection.h"
#include "scene/runtime/RuntimeError.h"
#include "scene/widgets/FormWindow.h"
#include "scene/widgets/InfoList.h"

#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>

namespace fg {
namespace {

// Without a display Qt would abort with a stack of platform messages: say plainly instead.
bool haveDisplay() {
    return qEnvironmentVariableIsSet("QT_QPA_PLATFORM") || qEnvironmentVariableIsSet("DISPLAY") ||
           qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
}

} // namespace

FormsRuntime::FormsRuntime(ProjectDescription project) : project_(std::move(project)) {
    installPortraitAccessibility();
    for (const QString& name : project_.programReferences)
        references_.emplace_back(name, nullptr);
}

FormsRuntime::~FormsRuntime() {
    startup_.reset();
    references_.clear();
    // Windows closed during the run whose deletion is still queued.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The window icons are made once per run.
    pictures::PictureCache::instance().forgetIcons();
}

int FormsRuntime::start(int argc, char** argv, ProjectDescription project) {
    if (!haveDisplay()) {
        std::fputs(
            "Familiengalerie braucht eine grafische Desktop-Sitzung: es ist keine Anzeige "
            "(DISPLAY) eingerichtet.\n"
            "Familiengalerie needs a graphical desktop session: no display (DISPLAY) is set.\n",
            stderr);
        return EXIT_FAILURE;
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Familiengalerie"));
    QApplication::setApplicationVersion(QStringLiteral("1.00"));
    QApplication::setQuitOnLastWindowClosed(false);
    FormsRuntime runtime(std::move(project));
    return runtime.run();
}

int FormsRuntime::run() {
    if (!openStartupWindow().isLoaded()) {
        flushReports();
        return EXIT_FAILURE;
    }
    running_ = true;
    const int status = QApplication::exec();
    running_ = false;
    return status;
}

FormInstance& FormsRuntime::openStartupWindow() {
    const FormClass& startupClass = *project_.windowClasses.front();
    createInstance(startupClass, startup_);
    startup_->endsProgram_ = true;
    const Status status = startup_->show(0);
    if (!status.isOk())
        report(status.failure());
    // Windows without an icon of their own, such as the error messages, show the startup
    // window's, which it has once its first frame is out.
    if (FormWindow* window = startup_->window())
        QObject::connect(window, &FormWindow::firstFrameOut, window, [this, window] {
            QApplication::setWindowIcon(window->windowIcon());
            prepareOtherWindows();
        });
    return *startup_;
}

void FormsRuntime::prepareOtherWindows() {
    // A window's background is the largest of its pictures, and Qt's GIF reader takes some
    // 2.5 ms over a family tree's: the other windows' backgrounds are decoded once the
    // startup window's first frame is out and held for the run, so that no window waits for
    // them when it opens. One that fails is left to its window's load, which reports it.
    if (!preparedBackgrounds_.empty())
        return;
    for (const FormClass* windowClass : project_.windowClasses) {
        if (windowClass == project_.windowClasses.front())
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

void FormsRuntime::endProgram() {
    ended_ = true;
    if (running_)
        QCoreApplication::exit(0);
}

void FormsRuntime::createInstance(const FormClass& windowClass,
                                  std::unique_ptr<FormInstance>& reference) {
    reference = std::make_unique<FormInstance>(*this, windowClass);
}

const FormClass* FormsRuntime::windowClass(QStringView name) const {
    for (const FormClass* c : project_.windowClasses)
        if (c->name == name)
            return c;
    return nullptr;
}

std::unique_ptr<FormInstance>& FormsRuntime::programReference(QStringView name) {
    for (auto& [referenceName, instance] : references_)
        if (referenceName == name)
            return instance;
    throw RuntimeError(
        {name.toString(), QStringLiteral("Referenz"), QStringLiteral("keine solche Referenz")});
}

void FormsRuntime::setErrorReporter(std::function<void(const Failure&)> reporter) {
    reporter_ = std::move(reporter);
}

void FormsRuntime::report(const Failure& failure) {
    pendingReports_.push_back(failure);
    if (pendingReports_.size() == 1)
        QMetaObject::invokeMethod(
            &reportContext_, [this] { flushReports(); }, Qt::QueuedConnection);
}

void FormsRuntime::flushReports() {
    // A message box runs an event loop of its own, in which further reports may come.
    while (!pendingReports_.empty()) {
        const Failure failure = pendingReports_.front();
        pendingReports_.erase(pendingReports_.begin());
        if (reporter_) {
            reporter_(failure);
            continue;
        }
        QWidget* parent = modal_.empty() ? nullptr : modal_.back()->window();
        if (!parent && startup_)
            parent = startup_->window();
        QMessageBox::critical(parent, QStringLiteral("Familiengalerie"),
                              QStringLiteral("Laufzeitfehler\n\n%1").arg(failure.describe()));
    }
}

} // namespace fg
