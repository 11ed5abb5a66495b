// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A loaded window on the screen, the view of its instance: the widget built from its scene.
// It draws the back layer (BackColor and the background picture) and the middle layer (the
// lines that are drawn); its portraits and info list are child widgets in front. It shows
// the state that the runtime keeps for it, and passes the mouse events of its background to
// the runtime: those over lines, hidden controls or the bare client area belong to the
// window.

#include "pictures/PictureCache.h"
#include "scene/model/Scene.h"
#include "scene/runtime/Event.h"
#include "scene/runtime/WindowView.h"
#include "scene/widgets/ClickTracker.h"
#include "scene/widgets/ConnectorLines.h"
#include "scene/widgets/ControlWidgets.h"

#include <QWidget>
#include <memory>
#include <optional>

namespace fg {

class FormInstance;
class InfoList;

class FormWindow : public QWidget, public WindowView {
    Q_OBJECT

public:
    explicit FormWindow(FormInstance& instance);
    ~FormWindow() override;

    // The window that shows a loaded instance; null where it is not loaded.
    static FormWindow* of(const FormInstance& instance);

    // Whether this is still the view of its loaded instance. Once unloaded it is hidden,
    // raises no more events and waits for its deletion.
    bool isLoaded() const { return instance_ != nullptr; }
    FormInstance* instance() const { return instance_; } // null once unloaded

    // Whether the first frame is out and the icon, the pictures and the fonts are ready.
    bool isReady() const { return ready_; }

    const Scene& scene() const { return *scene_; }
    const SceneRecord* record(const QString& name) const { return scene_->find(name); }
    const ControlWidgets& controls() const { return *controls_; }
    QWidget* widgetOf(const QString& name) const;
    InfoList* infoList(const SceneRecord& record) const { return controls_->list(record); }
    // Whether a connector line is drawn on the screen now.
    bool isLineDrawn(const SceneRecord& line) const { return lines_.isDrawn(line); }

    // WindowView
    void open(bool modal) override;
    void showState() override;
    void dispose() override;

    // The Picture of a portrait, decoded; one that fails is reported and left out.
    pictures::SharedImage decodePicture(const SceneRecord& portrait) const;

    // Draws the lines inside the client area of the given container (0 the window itself)
    // that reach into `dirty`, given in the container's client coordinates.
    void paintLines(class QPainter& painter, int container, const QRegion& dirty) const;

    // Mouse events on a portrait of this window, delivered by the portrait, and whether the
    // window's event table has a handler for one.
    void portraitEvent(const SceneRecord& record, Event event);
    bool reactsTo(const SceneRecord& record, Event event) const;

    // Whether the window is shown modally, waiting to be closed; and whether a modal window
    // stands over it, which keeps every input from it.
    bool isShownModally() const;
    bool isBlockedByModal() const;

    // Moves the keyboard's focus to the next or previous control of the focus chain, as the
    // Tab key does.
    bool moveFocus(bool forward) { return focusNextPrevChild(forward); }

signals:
    // Once the window's first frame is on the screen and its icon, pictures and fonts are
    // ready.
    void firstFrameOut();
    // Each time the screen has been brought up to the window's state.
    void stateShown();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void applyFrame();
    void afterFirstFrame();
    void preparePictures();
    bool overBareClientArea(const QPoint& position) const;
    // Repaints the pixels of a line that has come or gone.
    void repaintLine(const SceneRecord& line);

    void raise(const QString& control, Event event);

    FormInstance* instance_; // null once unloaded
    std::shared_ptr<const Scene> scene_;
    pictures::SharedImage background_;
    ConnectorLines lines_;
    std::optional<ControlWidgets> controls_; // made once the window has its frame
    ClickTracker click_;
    bool painted_ = false;          // the first frame is out
    bool picturesPrepared_ = false; // every portrait's picture is decoded
    bool ready_ = false;            // everything after the first frame is done
};

} // namespace fg
