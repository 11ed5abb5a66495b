#pragma once
// The forms runtime: builds windows from their stored scenes, delivers their mouse events
// to the handlers that each window's event table names, and carries out the few operations
// that handlers may use (Show, Visible, Clear, AddItem), each with a status.
//
// The program's handlers use this layer only, never Qt directly.

#include "pictures/PictureCache.h"
#include "scene/model/Scene.h"
#include "scene/runtime/Status.h"

#include <QByteArrayView>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QEventLoop;

namespace fg {

class FormInstance;
class FormWindow;
class InfoList;
class FormsRuntime;

enum class Event { Load, Click, DblClick, MouseMove };

using Handler = std::function<Status(FormInstance&)>;

// One slot of a window's event table: the control ("Form" for the window itself), the
// event and the handler that it names.
struct EventBinding {
    QString control;
    Event event;
    QString handlerName; // "Picture20_Click"
    Handler handler;
};

// What a screen reader says for a portrait: the name of the person it shows.
struct SpokenName {
    QString control;
    QString name;
};

// A window class: its name, its stored scene and its event table; and, for screen readers,
// the names of the people its portraits show, where the program names them.
struct FormClass {
    QString name;
    QByteArrayView storedScene;
    std::vector<EventBinding> events;
    std::vector<SpokenName> spokenNames = {};
    // What the program adds to a window of the class beyond its forms, once the window is
    // built and before its Load event (the gallery's back and forward); may be empty.
    std::function<void(FormWindow&)> extendWindow = {};

    const EventBinding* find(QStringView control, Event event) const;
    QString spokenName(QStringView control) const; // empty where the program names nobody
};

// What the program entry hands to Start: no start-up procedure, the window classes in their
// order (the first is the startup window), the program-wide references to window instances,
// and one user-interface thread.
struct ProjectDescription {
    std::vector<const FormClass*> windowClasses;
    std::vector<QString> programReferences; // named after their window classes
};

// Counted references to a window or a control: taken for one operation, released at the end
// of their scope, on error paths too. The runtime can tell how many are outstanding.
class CountedReference {
public:
    CountedReference();
    CountedReference(CountedReference&& other) noexcept;
    CountedReference& operator=(CountedReference&&) = delete;
    CountedReference(const CountedReference&) = delete;
    ~CountedReference();

    static int outstanding();

private:
    bool held_ = true;
};

class WindowRef {
public:
    explicit WindowRef(FormInstance& instance) : instance_(&instance) {}
    FormInstance& operator*() const { return *instance_; }
    FormInstance* operator->() const { return instance_; }

private:
    FormInstance* instance_;
    CountedReference count_;
};

// A control of a loaded window, for one operation. The reference follows its window: once
// that window is unloaded, every operation fails with a runtime error instead of reaching a
// control that is gone.
class ControlRef {
public:
    ControlRef(FormWindow& window, const SceneRecord& record);

    QString interfaceName() const { return fg::interfaceName(kind_); }
    const QString& name() const { return name_; }

    Status setVisible(bool visible);     // Visible write: true shows, false hides
    Status clear();                      // Clear on a ListBox
    Status addItem(const QString& text); // AddItem on a ListBox, as the new last line

private:
    // Every operation: an injected fault first, then the check that the window is loaded.
    Status perform(const QString& operation, const std::function<Status(FormWindow&)>& operate);
    Status onList(const QString& operation, const std::function<void(InfoList&)>& operate);

    QPointer<FormWindow> window_;
    const SceneRecord* record_; // inside the window's scene: valid while window_ is loaded
    QString name_;
    ControlKind kind_;
    CountedReference count_;
};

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

class FormsRuntime {
public:
    explicit FormsRuntime(ProjectDescription project);
    ~FormsRuntime();

    // Start: the whole program. Makes the application, then runs the program (run()); returns
    // its exit status once every window and the application are gone.
    static int start(int argc, char** argv, ProjectDescription project);

    // Loads and shows the startup window and runs the event loop until the user closes it:
    // exit status 0. A startup window that cannot be loaded is reported and ends the run at
    // once, with a failure status.
    int run();

    // Loads and shows the startup window (its Load handler runs first); for run() and tests.
    FormInstance& openStartupWindow();

    // Create instance: stores a new, not yet shown instance of the class in the reference.
    void createInstance(const FormClass& windowClass, std::unique_ptr<FormInstance>& reference);

    const FormClass* windowClass(QStringView name) const;
    std::unique_ptr<FormInstance>& programReference(QStringView name);
    FormInstance* startupInstance() const { return startup_.get(); }

    // The windows shown modally, innermost last: the runtime's own record of which window
    // takes input, kept by Show and by the windows' closes.
    const std::vector<FormInstance*>& modalWindows() const { return modal_; }
    // Whether the user has ended the program by closing the startup window.
    bool hasEnded() const { return ended_; }

    // How an error that a handler passes on reaches the user: a message box unless a test
    // captures it, shown once the event being handled is done, so that no window is half
    // built or half closed meanwhile. The program goes on running either way.
    void setErrorReporter(std::function<void(const Failure&)> reporter);
    void report(const Failure& failure);
    // Shows the reports that are waiting now.
    void flushReports();

private:
    friend class FormInstance;
    void endProgram();
    void prepareOtherWindows();

    ProjectDescription project_;
    std::unique_ptr<FormInstance> startup_;
    std::vector<std::pair<QString, std::unique_ptr<FormInstance>>> references_;
    std::vector<FormInstance*> modal_;
    bool running_ = false; // run() is in the application's event loop
    bool ended_ = false;
    std::function<void(const Failure&)> reporter_;
    std::vector<Failure> pendingReports_;
    QObject reportContext_; // queued report deliveries die with the runtime
    std::vector<pictures::SharedImage> preparedBackgrounds_; // held for the run
};

} // namespace fg
