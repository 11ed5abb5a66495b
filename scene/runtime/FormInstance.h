// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An instance of a window class. Show loads it from its stored scene and shows it; the
// user's close unloads it, and the next Show loads it afresh. While it is loaded it keeps
// the state of its controls, which its handlers change through control references, and a
// view that shows that state on the screen.

#include "scene/model/Scene.h"
#include "scene/runtime/ControlRef.h"
#include "scene/runtime/Event.h"
#include "scene/runtime/FormClass.h"
#include "scene/runtime/FormState.h"
#include "scene/runtime/Status.h"
#include "scene/runtime/WindowRef.h"
#include "scene/runtime/WindowView.h"

#include <QString>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QEventLoop;

namespace fg {

class FormsRuntime;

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

    bool isLoaded() const { return loaded_ != nullptr; }
    bool isShownModally() const { return modalLoop_ != nullptr; }
    // Counts the loads, so that what belongs to one load can tell it from the next.
    int loadNumber() const { return loads_; }

    // The loaded window's scene, its controls' state and its view; only while it is loaded.
    const std::shared_ptr<const Scene>& scene() const { return loaded_->scene; }
    const FormState& state() const { return loaded_->state; }
    WindowView* view() const { return loaded_ ? loaded_->view.get() : nullptr; }

    // Called by the view: delivers an event to the handler the event table names.
    void raise(const QString& control, Event event);
    // Called by the view when the user closes the window: whether it may close now. A window
    // may close unless a modal window of the program stands over it.
    bool mayClose() const;
    // Called by the view once its close is accepted: the window is unloaded, and a modal Show
    // on it is due to return.
    void windowClosed();

    // Makes a state kept before the window's state again, such as a view of the gallery's
    // history: the screen goes straight to it. No handler runs.
    void restoreState(const FormState& state);

private:
    friend class ControlRef;   // writes the state
    friend class FormsRuntime; // marks the startup window

    // While a handler runs its writes change the state at once and reach the screen when the
    // outermost batch closes, in one step: a handler that hides every portrait and shows
    // most of them again leaves those alone on the screen.
    class Batch {
    public:
        explicit Batch(FormInstance& form) : form_(form) { ++form_.openBatches_; }
        ~Batch() {
            if (--form_.openBatches_ == 0)
                form_.showChanges();
        }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        FormInstance& form_;
    };

    // The windows under one shown modally rest while it is open: what their running handlers
    // have changed so far goes to the screen as it opens, and their open batches wait until
    // its Show returns, so that nothing that changes them meanwhile waits for them.
    class RestingWindows {
    public:
        explicit RestingWindows(FormInstance& shown);
        ~RestingWindows();
        RestingWindows(const RestingWindows&) = delete;
        RestingWindows& operator=(const RestingWindows&) = delete;

    private:
        std::vector<std::pair<FormInstance*, int>> batches_;
    };

    struct Loaded {
        std::shared_ptr<const Scene> scene;
        FormState state;
        WindowView::Handle view;
    };

    void load();
    void unload();
    // Puts what has changed on the screen.
    void showChanges();
    // Runs a handler, whatever it throws.
    Status run(const EventBinding& binding);
    // A write of a control operation: the screen follows now, or when the batch closes.
    void write(const std::function<void(FormState&)>& change);

    FormsRuntime& runtime_;
    const FormClass& class_;
    std::unique_ptr<Loaded> loaded_;
    int loads_ = 0;
    int openBatches_ = 0;
    bool changed_ = false;            // the state differs from what the view last showed
    QEventLoop* modalLoop_ = nullptr; // the loop of the Show that shows the window modally
    bool endsProgram_ = false;
};

} // namespace fg
