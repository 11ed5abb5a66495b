#include "scene/runtime/FormsRuntime.h"

#include "pictures/PictureCache.h"
#include "pictures/PictureRecord.h"
#include "scene/access/Accessibility.h"
#include "scene/model/StoredForm.h"
#include "scene/runtime/FaultInjection.h"
#include "scene/widgets/FormWindow.h"
#include "scene/widgets/InfoList.h"

#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>

namespace fg {
namespace {

int outstandingReferences = 0;

Status injected(const QString& interfaceName, const QString& operation) {
    return Status::failed({interfaceName, operation, QStringLiteral("eingespeiste Störung")});
}

// Without a display Qt would abort with a stack of platform messages: say plainly instead.
bool haveDisplay() {
    return qEnvironmentVariableIsSet("QT_QPA_PLATFORM") || qEnvironmentVariableIsSet("DISPLAY") ||
           qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
}

} // namespace

// ---- counted references ----------------------------------------------------------------

CountedReference::CountedReference() {
    ++outstandingReferences;
}
CountedReference::CountedReference(CountedReference&& other) noexcept {
    other.held_ = false;
}
CountedReference::~CountedReference() {
    if (held_)
        --outstandingReferences;
}
int CountedReference::outstanding() {
    return outstandingReferences;
}

// ---- window classes --------------------------------------------------------------------

const EventBinding* FormClass::find(QStringView control, Event event) const {
    for (const auto& binding : events)
        if (binding.event == event && binding.control == control)
            return &binding;
    return nullptr;
}

QString FormClass::spokenName(QStringView control) const {
    for (const SpokenName& spoken : spokenNames)
        if (spoken.control == control)
            return spoken.name;
    return {};
}

// ---- control operations ----------------------------------------------------------------

ControlRef::ControlRef(FormWindow& window, const SceneRecord& record)
    : window_(&window), record_(&record), name_(record.name), kind_(record.kind) {}

Status ControlRef::perform(const QString& operation,
                           const std::function<Status(FormWindow&)>& operate) {
    if (FaultInjection::shouldFail(name(), operation))
        return injected(interfaceName(), operation);
    if (!window_ || !window_->isLoaded())
        return Status::failed(
            {interfaceName(), operation,
             QStringLiteral("%1: das Fenster ist nicht mehr geladen").arg(name())});
    return operate(*window_);
}

Status ControlRef::setVisible(bool visible) {
    return perform(QStringLiteral("Visible"), [&](FormWindow& window) {
        window.setControlVisible(*record_, visible);
        return Status::ok();
    });
}

Status ControlRef::clear() {
    return onList(QStringLiteral("Clear"), [](InfoList& list) { list.clear(); });
}

Status ControlRef::addItem(const QString& text) {
    return onList(QStringLiteral("AddItem"), [&](InfoList& list) { list.addItem(text); });
}

Status ControlRef::onList(const QString& operation, const std::function<void(InfoList&)>& operate) {
    return perform(operation, [&](FormWindow& window) {
        InfoList* list = window.infoList(*record_);
        if (!list)
            return Status::failed({interfaceName(), operation,
                                   QStringLiteral("%1 kennt diese Operation nicht").arg(name())});
        operate(*list);
        return Status::ok();
    });
}

// ---- window instances ------------------------------------------------------------------

void FormInstance::DeleteLater::operator()(FormWindow* window) const {
    window->deleteLater();
}

FormInstance::FormInstance(FormsRuntime& runtime, const FormClass& windowClass)
    : runtime_(runtime), class_(windowClass) {}

FormInstance::~FormInstance() {
    // At the end of the run no handler is running: the window goes at once.
    delete window_.release();
}

void FormInstance::load() {
    // Decoding checks the stored form; a damaged one fails Show with the decoder's reason.
    Scene scene = decodeScene(class_.storedScene, class_.name);
    window_.reset(new FormWindow(*this, std::move(scene)));
    if (class_.extendWindow)
        class_.extendWindow(*window_);
    raise(QStringLiteral("Form"), Event::Load);
}

void FormInstance::unload() {
    if (!window_)
        return;
    window_->unload();
    window_.reset();
}

Status FormInstance::show(int modal) {
    const QString operation = QStringLiteral("Show");
    if (FaultInjection::shouldFail(class_.name, operation))
        return injected(class_.name, operation);
    if (modalLoop_)
        return Status::failed(
            {class_.name, operation, QStringLiteral("das Fenster ist schon geöffnet")});
    if (!window_) {
        try {
            load();
        } catch (const SceneFormatError& error) {
            return Status::failed({class_.name, operation, QString::fromStdString(error.what())});
        }
    }
    if (modal != 1) {
        window_->show();
        return Status::ok();
    }
    window_->setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    modalLoop_ = &loop;
    runtime_.modal_.push_back(this);
    window_->show();
    loop.exec();
    // The user's close has closed the window already. A loop that ended otherwise (the
    // application quitting) closes it here.
    if (modalLoop_ == &loop) {
        std::erase(runtime_.modal_, this);
        modalLoop_ = nullptr;
        unload();
    }
    return Status::ok();
}

ControlRef FormInstance::control(const QString& name) {
    if (!window_)
        throw RuntimeError({class_.name, name, QStringLiteral("das Fenster ist nicht geladen")});
    const SceneRecord* record = window_->record(name);
    if (!record)
        throw RuntimeError({class_.name, name, QStringLiteral("kein solches Steuerelement")});
    return ControlRef(*window_, *record);
}

void FormInstance::raise(const QString& control, Event event) {
    if (const EventBinding* binding = class_.find(control, event)) {
        Status status = Status::ok();
        {
            FormWindow::VisibilityBatch batch(window_.get());
            status = binding->handler(*this);
        }
        if (!status.isOk())
            runtime_.report(status.failure());
    } else if (event != Event::Load) {
        return; // nothing ran, so nothing changed
    }
    // A window tells assistive technology what it shows once it is loaded, with or without
    // a Load handler, and after every handler; and its additions hear of the event.
    if (window_) {
        announceChanges(*window_);
        emit window_->eventRaised(control, event);
    }
}

bool FormInstance::mayClose() const {
    const auto& modal = runtime_.modal_;
    return modal.empty() || modal.back() == this;
}

void FormInstance::windowClosed() {
    if (modalLoop_) {
        std::erase(runtime_.modal_, this);
        std::exchange(modalLoop_, nullptr)->quit();
    }
    unload();
    if (endsProgram_)
        runtime_.endProgram();
}

// ---- the runtime -----------------------------------------------------------------------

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
