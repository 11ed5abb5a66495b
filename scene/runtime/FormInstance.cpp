#include "scene/runtime/FormInstance.h"

#include "scene/access/Accessibility.h"
#include "scene/model/StoredForm.h"
#include "scene/runtime/FaultInjection.h"
#include "scene/runtime/FormsRuntime.h"
#include "scene/runtime/RuntimeError.h"
#include "scene/widgets/FormWindow.h"

#include <QEventLoop>

namespace fg {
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
        return FaultInjection::failure(class_.name, operation);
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

} // namespace fg
