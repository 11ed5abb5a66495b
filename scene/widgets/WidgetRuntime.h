// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The forms runtime with its windows as Qt widgets. Each loaded window is a FormWindow with
// what the extensions add to it (the keyboard, what assistive technology sees); an error that
// a handler passes on shows in a message box; and once the startup window's first frame is
// out, the program takes its icon and the other windows' backgrounds are decoded ahead.

#include "pictures/PictureCache.h"
#include "scene/runtime/FormsRuntime.h"

#include <functional>
#include <vector>

namespace fg {

class FormWindow;

class WidgetRuntime : public FormsRuntime {
public:
    using Extension = std::function<void(FormWindow&)>;

    explicit WidgetRuntime(ProjectDescription project, std::vector<Extension> extensions = {});
    ~WidgetRuntime() override;

    // Start: the whole program. Makes the application and runs the program until the user
    // closes the startup window; returns its exit status once every window is gone.
    static int start(int argc, char** argv, ProjectDescription project,
                     std::vector<Extension> extensions);

private:
    WindowView::Handle makeWindow(FormInstance& instance);
    void showError(const Failure& failure);
    void afterStartupFrame(FormWindow& startup);

    std::vector<Extension> extensions_;
    std::vector<pictures::SharedImage> preparedBackgrounds_; // held for the run
};

} // namespace fg
