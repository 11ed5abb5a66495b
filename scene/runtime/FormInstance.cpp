// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/runtime/FormInstance.h"

#include "scene/model/StoredForm.h"
#include "scene/runtime/FaultInjection.h"
#include "scene/runtime/FormsRuntime.h"
#include "scene/runtime/RuntimeError.h"

#include <QEventLoop>
#include <QScopeGuard>
#include <exception>
#include <utility>

namespace fg {

FormInstance::FormInstance(FormsRuntime& runtime, const FormClass& windowClass)
    : runtime_(runtime), class_(windowClass) {}

FormInstance::~FormInstance() {
    unload();
}

void FormInstance::load() {
    // Decoding checks the stored form; a damaged one fails Show with the decoder's reason.
    auto scene = std::make_shared<const Scene>(decodeScene(class_.storedScene, class_.name));
    FormState state(*scene);
    loaded_.reset(new Loaded{std::move(scene), std::move(state), nullptr});
    ++loads_;
    changed_ = false;
    loaded_->view = runtime_.makeView(*this);
    if (class_.extendWindow)
        class_.extendWindow(*this);
    raise(QStringLiteral("Form"), Event::Load);
}

void FormInstance::unload() {
    loaded_.reset();
}

Status FormInstance::show(int modal) {
    const QString operation = QStringLiteral("Show");
    if (FaultInjection::shouldFail(class_.name, operation))
        return FaultInjection::failure(class_.name, operation);
    if (modalLoop_)
        return Status::failed(
            {class_.name, operation, QStringLiteral("das Fenster ist schon geöffnet")});
    if (!loaded_) {
        try {
            load();
        } catch (const SceneFormatError& error) {
            return Status::failed({class_.name, operation, QString::fromStdString(error.what())});
        }
    }
    if (modal != 1) {
        loaded_->view->open(false);
        return Status::ok();
    }
    const RestingWindows resting(*this);
    QEventLoop loop;
    modalLoop_ = &loop;
    runtime_.modal_.push_back(this);
    loaded_->view->open(true);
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

FormInstance::RestingWindows::RestingWindows(FormInstance& shown) {
    for (FormInstance* other : shown.runtime_.instances())
        if (other != &shown && other->openBatches_ > 0) {
            batches_.emplace_back(other, std::exchange(other->openBatches_, 0));
            other->showChanges();
        }
}

FormInstance::RestingWindows::~RestingWindows() {
    for (const auto& [other, batches] : batches_)
        other->openBatches_ += batches;
}

ControlRef FormInstance::control(const QString& name) {
    if (!loaded_)
        throw RuntimeError({class_.name, name, QStringLiteral("das Fenster ist nicht geladen")});
    const SceneRecord* record = loaded_->scene->find(name);
    if (!record)
        throw RuntimeError({class_.name, name, QStringLiteral("kein solches Steuerelement")});
    return ControlRef(*this, *record);
}

void FormInstance::write(const std::function<void(FormState&)>& change) {
    change(loaded_->state);
    changed_ = true;
    if (openBatches_ == 0)
        showChanges();
}

void FormInstance::showChanges() {
    if (!loaded_ || !std::exchange(changed_, false))
        return;
    ++runtime_.showingState_;
    const auto shown = qScopeGuard([this] { --runtime_.showingState_; });
    loaded_->view->showState();
}

void FormInstance::restoreState(const FormState& state) {
    if (!loaded_)
        return;
    Batch batch(*this);
    write([&state](FormState& now) { now = state; });
}

void FormInstance::raise(const QString& control, Event event) {
    // While a view brings the screen up to a state, what that sets off (a focus that Qt
    // passes on from a control that hides) is no input of the user's, and no handler runs.
    const EventBinding* binding = class_.find(control, event);
    if (!binding || !loaded_ || runtime_.showingState_ > 0)
        return;
    Status status = Status::ok();
    {
        Batch batch(*this);
        status = run(*binding);
    }
    if (!status.isOk())
        runtime_.report(status.failure());
}

Status FormInstance::run(const EventBinding& binding) {
    // A handler passes on the runtime errors of its checks as its status. Anything else that
    // escapes it is a fault of the program, which ends the handler and is reported the same
    // way; the event loop and the other windows go on.
    try {
        return binding.handler(*this);
    } catch (const RuntimeError& error) {
        return Status::failed(error.failure());
    } catch (const std::exception& error) {
        return Status::failed({class_.name, binding.handlerName, QString::fromUtf8(error.what())});
    } catch (...) {
        return Status::failed(
            {class_.name, binding.handlerName, QStringLiteral("ein unbekannter Fehler")});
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
