/*
 * Runs the program's windows: start checks for a display, makes the application and opens the
 * startup window, whose closing ends the event loop. Each FormInstance builds its FormWindow from
 * the stored scene on the first Show, raises Load once the window exists, and answers closing by
 * leaving its modal loop or ending the program. Control operations check fault injection first,
 * then act on the window. Handler failures go to FormsRuntime::report, which either passes them to
 * a test's reporter or shows a message box.
 */
#include "scene/FormsRuntime.h"

#include "scene/FaultInjection.h"
#include "scene/FormWindow.h"
#include "scene/InfoList.h"
#include "scene/StoredForm.h"

#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>

namespace fg {
namespace {

// Count of CountedReference objects still held, for the whole program; only construction raises it
// and only destruction of a held reference lowers it.
int outstandingReferences = 0;

// The failure that a fault-injection hit returns instead of carrying out the operation.
Status injected(const QString& interfaceName, const QString& operation) {
    return Status::failed({interfaceName, operation, QStringLiteral("eingespeiste Störung")});
}

// Without a display Qt would abort with a stack of platform messages: say plainly instead.
bool haveDisplay() {
    // Any one of the three variables is enough; nothing checks that the display it names can be
    // reached.
    return qEnvironmentVariableIsSet("QT_QPA_PLATFORM") || qEnvironmentVariableIsSet("DISPLAY") ||
           qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
}

} // namespace

// ---- counted references ----------------------------------------------------------------

CountedReference::CountedReference() {
    // A new reference counts itself, because held_ starts out true.
    ++outstandingReferences;
}
CountedReference::CountedReference(CountedReference&& other) noexcept {
    // The count is not raised: the new object takes over the count of the moved-from one, which
    // will no longer lower it. The total stays the same.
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
    // Linear scan; if two bindings share a control and an event, the first one in the table wins.
    // Returns nullptr when there is none, and raise then does nothing.
    for (const auto& binding : events)
        if (binding.event == event && binding.control == control)
            return &binding;
    return nullptr;
}

// ---- control operations ----------------------------------------------------------------

Status ControlRef::refused(const QString& operation) const {
    return Status::failed(
        {interfaceName(), operation, QStringLiteral("%1 kennt diese Operation nicht").arg(name())});
}

Status ControlRef::setVisible(bool visible) {
    // Fault injection is looked up by the control's own name and the operation, before the window
    // is touched.
    if (FaultInjection::shouldFail(name(), QStringLiteral("Visible")))
        return injected(interfaceName(), QStringLiteral("Visible"));
    window_->setControlVisible(*record_, visible);
    return Status::ok();
}

Status ControlRef::clear() {
    if (FaultInjection::shouldFail(name(), QStringLiteral("Clear")))
        return injected(interfaceName(), QStringLiteral("Clear"));
    // Null for any control that is not an info list; the refusal then names the control and the
    // operation.
    InfoList* list = window_->infoList(*record_);
    if (!list)
        return refused(QStringLiteral("Clear"));
    list->clear();
    return Status::ok();
}

Status ControlRef::addItem(const QString& text) {
    if (FaultInjection::shouldFail(name(), QStringLiteral("AddItem")))
        return injected(interfaceName(), QStringLiteral("AddItem"));
    InfoList* list = window_->infoList(*record_);
    if (!list)
        return refused(QStringLiteral("AddItem"));
    list->addItem(text);
    return Status::ok();
}

// ---- window instances ------------------------------------------------------------------

FormInstance::FormInstance(FormsRuntime& runtime, const FormClass& windowClass)
    : runtime_(runtime), class_(windowClass) {}

FormInstance::~FormInstance() = default;

void FormInstance::load() {
    // Decoding checks the stored form; a damaged one fails Show with the decoder's reason.
    Scene scene = decodeScene(class_.storedScene, class_.name);
    // window_ is set before Load is raised, so that the Load handler can reach controls through
    // control().
    window_ = std::make_unique<FormWindow>(*this, std::move(scene));
    raise(QStringLiteral("Form"), Event::Load);
}

void FormInstance::unload() {
    window_.reset();
}

Status FormInstance::show(int modal) {
    const QString operation = QStringLiteral("Show");
    // An injected fault fails Show even before an unloaded window is loaded.
    if (FaultInjection::shouldFail(class_.name, operation))
        return injected(class_.name, operation);
    if (!window_) {
        try {
            load();
        } catch (const SceneFormatError& error) {
            return Status::failed({class_.name, operation, QString::fromStdString(error.what())});
        }
    }
    // Any value other than 1 shows the window without modality and returns at once.
    if (modal != 1) {
        window_->show();
        return Status::ok();
    }
    // A second modal Show of the same instance while its loop is still running is refused instead
    // of nesting a second loop.
    if (modalLoop_)
        return Status::failed(
            {class_.name, operation, QStringLiteral("das Fenster ist schon geöffnet")});
    window_->setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    modalLoop_ = &loop;
    window_->show();
    // Blocks in a nested event loop until windowClosed quits it. modalLoop_ points at this local
    // loop only while exec runs.
    loop.exec();
    modalLoop_ = nullptr;
    // Closing a modal window unloads it, so the next Show decodes its scene again and raises Load
    // again.
    unload();
    return Status::ok();
}

ControlRef FormInstance::control(const QString& name) {
    if (!window_)
        throw RuntimeError({class_.name, name, QStringLiteral("das Fenster ist nicht geladen")});
    const SceneRecord* record = window_->record(name);
    if (!record)
        throw RuntimeError({class_.name, name, QStringLiteral("kein solches Steuerelement")});
    // The returned ControlRef counts itself as outstanding until it is destroyed.
    return ControlRef(*window_, *record);
}

void FormInstance::raise(const QString& control, Event event) {
    const EventBinding* binding = class_.find(control, event);
    if (!binding)
        return;
    const Status status = binding->handler(*this);
    // raise returns nothing: a handler's failure only reaches the user through report.
    if (!status.isOk())
        runtime_.report(status.failure());
}

void FormInstance::windowClosed() {
    if (modalLoop_) {
        // Only the loop is quit here; show unloads the window after exec returns.
        modalLoop_->quit();
        return;
    }
    // Only the startup instance has endsProgram_ set. Closing any other modeless window ends
    // nothing, because the application does not quit when its last window closes.
    if (endsProgram_)
        QCoreApplication::exit(0);
}

// ---- the runtime -----------------------------------------------------------------------

FormsRuntime::FormsRuntime(ProjectDescription project) : project_(std::move(project)) {
    // One empty slot per name, in the project's order; createInstance fills a slot later.
    for (const QString& name : project_.programReferences)
        references_.emplace_back(name, nullptr);
}

FormsRuntime::~FormsRuntime() = default;

int FormsRuntime::start(int argc, char** argv, ProjectDescription project) {
    // Checked before QApplication is constructed, since that construction is where Qt would fail
    // without a display.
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
    // The program ends only through the startup window's windowClosed.
    QApplication::setQuitOnLastWindowClosed(false);
    // The runtime is declared after the application, so it is destroyed first, while the
    // application still exists.
    FormsRuntime runtime(std::move(project));
    runtime.openStartupWindow();
    return QApplication::exec();
}

FormInstance& FormsRuntime::openStartupWindow() {
    // Requires at least one window class; front() on an empty list is undefined.
    const FormClass& startupClass = *project_.windowClasses.front();
    createInstance(startupClass, startup_);
    // Set before Show, so that closing the startup window ends the program from its very first
    // showing.
    startup_->endsProgram_ = true;
    const Status status = startup_->show(0);
    if (!status.isOk())
        report(status.failure());
    // If Show failed, no window was loaded and the application keeps its default icon.
    if (startup_->window())
        QApplication::setWindowIcon(startup_->window()->windowIcon());
    return *startup_;
}

void FormsRuntime::createInstance(const FormClass& windowClass,
                                  std::unique_ptr<FormInstance>& reference) {
    // Replaces any instance already held in the reference, which destroys it and its window.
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
    // An unknown name is a runtime error rather than a null result.
    throw RuntimeError(
        {name.toString(), QStringLiteral("Referenz"), QStringLiteral("keine solche Referenz")});
}

void FormsRuntime::setErrorReporter(std::function<void(const Failure&)> reporter) {
    reporter_ = std::move(reporter);
}

void FormsRuntime::report(const Failure& failure) {
    if (reporter_) {
        reporter_(failure);
        return;
    }
    // The message box is parented to an open modal window first, otherwise to the startup window,
    // and has no parent when neither exists.
    QWidget* parent = QApplication::activeModalWidget();
    if (!parent && startup_)
        parent = startup_->window();
    QMessageBox::critical(parent, QStringLiteral("Familiengalerie"),
                          QStringLiteral("Laufzeitfehler\n\n%1").arg(failure.describe()));
}

} // namespace fg
