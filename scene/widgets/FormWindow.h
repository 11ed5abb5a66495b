#pragma once
// A loaded window: the widget built from a scene. It draws the back layer (BackColor and
// the background picture) and the middle layer (the visible lines); its portraits and info
// list are child widgets in front. Mouse events over lines, hidden controls or the bare
// client area belong to the window.

#include "pictures/PictureCache.h"
#include "scene/model/Scene.h"
#include "scene/runtime/FormsRuntime.h"
#include "scene/widgets/ClickTracker.h"

#include <QHash>
#include <QPointer>
#include <QWidget>
#include <vector>

namespace fg {

class FormInstance;
class InfoList;
class PortraitBox;

// Where a control of a loaded window lives.
struct LoadedControl {
    const SceneRecord* record = nullptr;
    QWidget* widget = nullptr; // portraits and the info list
    bool visible = true;       // Visible, as the handlers last set it
    bool lineShown = true;     // a line: whether the screen has been asked to show it
};

class FormWindow : public QWidget {
    Q_OBJECT

public:
    FormWindow(FormInstance& instance, Scene scene);
    ~FormWindow() override;

    // Whether this is still the loaded window of its instance. Once unloaded it is hidden,
    // raises no more events and waits for its deletion.
    bool isLoaded() const { return instance_ != nullptr; }
    FormInstance* instance() const { return instance_; } // null once unloaded
    void unload();

    // Whether the first frame is out and the icon, the pictures and the fonts are ready.
    bool isReady() const { return ready_; }

    const Scene& scene() const { return scene_; }
    const SceneRecord* record(const QString& name) const;

    const std::vector<LoadedControl>& loadedControls() const { return controls_; }

    // Visible writes change a control's state at once. While a batch is open (a handler
    // runs), the screen follows only when the batch closes, and only for the controls whose
    // state then differs from what it shows: a handler that hides every portrait and shows
    // most of them again leaves those alone. Outside a batch the screen follows at once.
    //
    // Besides the repaints saved: while the pointer is over the window, Qt asks the X server
    // where it is, a round trip each, for every widget shown and for the one under the
    // pointer hidden. Nine of them made up most of a reveal click's time.
    class VisibilityBatch {
    public:
        explicit VisibilityBatch(FormWindow* window);
        ~VisibilityBatch();
        VisibilityBatch(const VisibilityBatch&) = delete;
        VisibilityBatch& operator=(const VisibilityBatch&) = delete;

    private:
        QPointer<FormWindow> window_;
    };
    void setControlVisible(const SceneRecord& record, bool visible);
    // Brings the screen up to the controls' state now, inside a batch too (before a handler
    // shows another window modally).
    void applyVisibility();
    // Whether the control shows, once the screen is up to date: it is Visible, and so is the
    // portrait that holds a nested widget.
    bool isShowing(const LoadedControl& loaded) const;
    bool isControlVisible(const QString& name) const;
    InfoList* infoList(const SceneRecord& record) const;
    QWidget* widgetOf(const QString& name) const;

    // Decodes a portrait's picture; one that fails is reported and left out.
    pictures::SharedImage decodePicture(const SceneRecord& portrait) const;

    // Lines drawn inside the client area of the given container (0 the window itself), those
    // that reach into `dirty` (in the same coordinates).
    void paintLines(class QPainter& painter, int container, const QRegion& dirty) const;

    // Mouse events on a portrait of this window, delivered by the portrait, and whether the
    // window's event table has a handler for one.
    void portraitEvent(const SceneRecord& record, Event event);
    bool reactsTo(const SceneRecord& record, Event event) const;

    // Whether the window is shown modally, waiting to be closed; and whether a modal window
    // stands over it, which keeps every input from it.
    bool isShownModally() const;
    bool isBlockedByModal() const;

signals:
    // Once the window's first frame is on the screen and its icon, pictures and fonts are
    // ready.
    void firstFrameOut();
    // After an event of the window or one of its controls has been delivered to its handler.
    void eventRaised(const QString& control, fg::Event event);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void build();
    void applyFrame();
    void afterFirstFrame();
    void preparePictures();
    bool overBareClientArea(const QPoint& position) const;
    void applyVisibility(LoadedControl& loaded); // the screen follows the control's Visible

    void raise(const QString& control, Event event);

    FormInstance* instance_; // null once unloaded
    Scene scene_;
    std::vector<LoadedControl> controls_; // by control index - 1
    // Every operation of a handler looks its control up by name: a click in the gallery
    // hides and shows some 180 of them.
    QHash<QString, const SceneRecord*> byName_;
    pictures::SharedImage background_;
    ClickTracker click_;
    bool painted_ = false;          // the first frame is out
    bool picturesPrepared_ = false; // every portrait's picture is decoded
    bool ready_ = false;            // everything after the first frame is done
    int openBatches_ = 0;
    bool visibilityPending_ = false; // a Visible write in a batch has not reached the screen
};

} // namespace fg
