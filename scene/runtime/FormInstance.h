#pragma once

#include "scene/runtime/ControlRef.h"
#include "scene/runtime/Event.h"
#include "scene/runtime/FormClass.h"
#include "scene/runtime/Status.h"
#include "scene/runtime/WindowRef.h"

#include <QString>
#include <memory>

class QEventLoop;

namespace fg {

class FormsRuntime;

class FormWindow;

class FormInstance {
public:
    FormInstance(FormsRuntime& runtime, const FormClass& windowClass);
    ~FormInstance();
    FormInstance(const FormInstance&) = delete;
    FormInstance& operator=(const FormInstance&) = delete;

    const FormClass& windowClass() const { return class_; }
    FormsRuntime& runtime() const { return runtime_; }

    // Show: loads the window if it is not loaded and shows it. With modal 1 no other window
    // of the program takes input, and the call returns once the user has closed the window,
    // which unloads it.
    Status show(int modal);

    WindowRef reference() { return WindowRef(*this); }

    // The control accessor: a counted reference to a control of the loaded window. No
    // status: an unknown name or an unloaded window raises a runtime error.
    ControlRef control(const QString& name);

    bool isLoaded() const { return window_ != nullptr; }
    bool isShownModally() const { return modalLoop_ != nullptr; }
    FormWindow* window() const { return window_.get(); }

    // Called by the loaded window: delivers an event to the handler the event table names.
    void raise(const QString& control, Event event);
    // Called by the loaded window when the user closes it: whether it may close now. A
    // window may close unless a modal window of the program stands over it.
    bool mayClose() const;
    // Called by the loaded window once its close is accepted: the window is closed there and
    // then, hidden and unloaded, and a modal Show on it is due to return.
    void windowClosed();

private:
    friend class FormsRuntime;
    // Deletes a window once the event being handled is done: a handler or a close may be
    // running inside one of its widgets.
    struct DeleteLater {
        void operator()(FormWindow* window) const;
    };

    void load();
    void unload();

    FormsRuntime& runtime_;
    const FormClass& class_;
    std::unique_ptr<FormWindow, DeleteLater> window_;
    QEventLoop* modalLoop_ = nullptr; // the loop of the Show that shows the window modally
    bool endsProgram_ = false;
};

} // namespace fg
