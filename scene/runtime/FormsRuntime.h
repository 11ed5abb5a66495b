// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The forms runtime: makes window instances, loads them from their stored scenes, delivers
// their events to the handlers that each window's event table names, and carries out the few
// operations that handlers may use (Show, Visible, Clear, AddItem), each with a status.
// What the windows look like on the screen is their views' (WindowView); the program's
// handlers use this layer only.

#include "scene/runtime/Failure.h"
#include "scene/runtime/FormInstance.h"
#include "scene/runtime/ProjectDescription.h"
#include "scene/runtime/WindowView.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace fg {

class FormsRuntime {
public:
    FormsRuntime(ProjectDescription project, WindowView::Factory views);
    virtual ~FormsRuntime();
    FormsRuntime(const FormsRuntime&) = delete;
    FormsRuntime& operator=(const FormsRuntime&) = delete;

    // Loads and shows the startup window and runs the event loop until the user closes it:
    // exit status 0. A startup window that cannot be loaded is reported and ends the run at
    // once, with a failure status.
    int run();

    // Loads and shows the startup window (its Load handler runs first); for run() and tests.
    FormInstance& openStartupWindow();

    // Create instance: stores a new, not yet shown instance of the class in the reference.
    void createInstance(const FormClass& windowClass, std::unique_ptr<FormInstance>& reference);

    const ProjectDescription& project() const { return project_; }
    // The window class of that name; one the program does not have raises a runtime error.
    const FormClass& windowClass(QStringView name) const;
    std::unique_ptr<FormInstance>& programReference(QStringView name);
    FormInstance* startupInstance() const { return startup_.get(); }

    // The windows shown modally, innermost last: the runtime's own record of which window
    // takes input, kept by Show and by the windows' closes.
    const std::vector<FormInstance*>& modalWindows() const { return modal_; }
    // Whether the user has ended the program by closing the startup window.
    bool hasEnded() const { return ended_; }

    // How an error that a handler passes on reaches the user: through the reporter, once the
    // event being handled is done, so that no window is half built or half closed meanwhile.
    // The program goes on running either way. Without a reporter it goes to the log.
    void setErrorReporter(std::function<void(const Failure&)> reporter);
    void report(const Failure& failure);
    // Delivers the reports that are waiting now.
    void flushReports();

private:
    friend class FormInstance;
    WindowView::Handle makeView(FormInstance& instance) { return views_(instance); }
    // The instances there are: the startup window's and those in the references.
    std::vector<FormInstance*> instances() const;
    void endProgram();

    ProjectDescription project_;
    WindowView::Factory views_;
    std::unique_ptr<FormInstance> startup_;
    std::vector<std::pair<QString, std::unique_ptr<FormInstance>>> references_;
    std::vector<FormInstance*> modal_;
    bool running_ = false; // run() is in the application's event loop
    int showingState_ = 0; // a view is bringing the screen up to its window's state
    bool ended_ = false;
    std::function<void(const Failure&)> reporter_;
    std::vector<Failure> pendingReports_;
    QObject reportContext_; // queued report deliveries die with the runtime
};

} // namespace fg
