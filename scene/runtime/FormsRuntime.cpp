// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/runtime/FormsRuntime.h"

#include "scene/runtime/RuntimeError.h"

#include <QCoreApplication>
#include <QtDebug>
#include <cstdlib>

namespace fg {

FormsRuntime::FormsRuntime(ProjectDescription project, WindowView::Factory views)
    : project_(std::move(project)), views_(std::move(views)) {
    // Each program reference starts as an empty slot, in project order, which programReference
    // later finds by name.
    for (const QString& name : project_.programReferences)
        references_.emplace_back(name, nullptr);
}

FormsRuntime::~FormsRuntime() {
    // Instances are destroyed first, so any deletion their views' disposal queues is among those
    // flushed below.
    startup_.reset();
    references_.clear();
    // Windows closed during the run whose deletion is still queued.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

int FormsRuntime::run() {
    if (!openStartupWindow().isLoaded()) {
        // The event loop never runs here, so the queued delivery would never come; reports are
        // delivered at once instead.
        flushReports();
        return EXIT_FAILURE;
    }
    // Tells endProgram whether there is a running loop for exit() to stop.
    running_ = true;
    const int status = QCoreApplication::exec();
    running_ = false;
    return status;
}

FormInstance& FormsRuntime::openStartupWindow() {
    // Assumes the project has at least one window class; the first is the startup window.
    const FormClass& startupClass = *project_.windowClasses.front();
    createInstance(startupClass, startup_);
    // Marks the startup instance as the one whose close ends the program.
    startup_->endsProgram_ = true;
    const Status status = startup_->show(0);
    if (!status.isOk())
        report(status.failure());
    return *startup_;
}

std::vector<FormInstance*> FormsRuntime::instances() const {
    std::vector<FormInstance*> all;
    if (startup_)
        all.push_back(startup_.get());
    for (const auto& [name, instance] : references_)
        if (instance)
            all.push_back(instance.get());
    return all;
}

void FormsRuntime::endProgram() {
    // Before the loop runs, only this flag records the end; exit() is called only inside exec().
    ended_ = true;
    if (running_)
        QCoreApplication::exit(0);
}

void FormsRuntime::createInstance(const FormClass& windowClass,
                                  std::unique_ptr<FormInstance>& reference) {
    // Any instance already in the reference is destroyed when the new one replaces it.
    reference = std::make_unique<FormInstance>(*this, windowClass);
}

const FormClass& FormsRuntime::windowClass(QStringView name) const {
    for (const FormClass* c : project_.windowClasses)
        if (c->name == name)
            return *c;
    throw RuntimeError({name.toString(), QStringLiteral("Klasse"),
                        QStringLiteral("keine solche Fensterklasse im Programm")});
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
    // Only the first waiting report schedules a flush; later ones join it. Queued on
    // reportContext_, so the delivery is dropped if the runtime goes first.
    pendingReports_.push_back(failure);
    if (pendingReports_.size() == 1)
        QMetaObject::invokeMethod(
            &reportContext_, [this] { flushReports(); }, Qt::QueuedConnection);
}

void FormsRuntime::flushReports() {
    // A reporter may run an event loop of its own (a message box), in which further reports
    // may come.
    while (!pendingReports_.empty()) {
        // The report is copied and removed before the reporter runs, so reports added during that
        // call are taken by later passes of the loop and none is delivered twice.
        const Failure failure = pendingReports_.front();
        pendingReports_.erase(pendingReports_.begin());
        if (reporter_)
            reporter_(failure);
        else
            qCritical().noquote() << failure.describe();
    }
}

} // namespace fg
