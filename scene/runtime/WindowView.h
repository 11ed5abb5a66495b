// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a loaded window shows on the screen. The runtime keeps each loaded window's state and
// tells its view when to show it; the widgets implement the view, so that the runtime knows
// no widgets. A view lives until the runtime disposes of it, when its window unloads.

#include <functional>
#include <memory>

namespace fg {

class FormInstance;

class WindowView {
public:
    virtual ~WindowView() = default;

    // Shows the window; `modal`: no other window of the program takes input meanwhile.
    virtual void open(bool modal) = 0;
    // Brings the screen up to the window's state (FormInstance::state()).
    virtual void showState() = 0;
    // The window is unloaded: it hides, raises no more events and goes once the event being
    // handled is done (a handler or a close may be running inside it).
    virtual void dispose() = 0;

    struct Dispose {
        void operator()(WindowView* view) const { view->dispose(); }
    };
    using Handle = std::unique_ptr<WindowView, Dispose>;
    // Makes the view of an instance that is being loaded.
    using Factory = std::function<Handle(FormInstance& instance)>;
};

} // namespace fg
