// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/widgets/FormWindow.h"

#include "scene/model/Twips.h"
#include "scene/runtime/FormInstance.h"
#include "scene/runtime/FormsRuntime.h"
#include "scene/widgets/Colour.h"
#include "scene/widgets/InfoList.h"
#include "scene/widgets/PortraitBox.h"
#include "scene/widgets/WindowFrame.h"
#include "scene/widgets/WindowPictures.h"
#include "scene/widgets/X11Display.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>

namespace fg {

FormWindow::FormWindow(FormInstance& instance)
    : instance_(&instance), scene_(instance.scene()), lines_(*scene_) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    applyFrame();
    controls_.emplace(*this, *scene_);
}

FormWindow::~FormWindow() {
    // The controls refer into the scene: they go first, while it is still there.
    qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
}

FormWindow* FormWindow::of(const FormInstance& instance) {
    return dynamic_cast<FormWindow*>(instance.view());
}

void FormWindow::applyFrame() {
    const SceneRecord& w = scene_->window;
    setWindowTitle(w.caption);
    const QRect client(toPixels(w.clientLeft), toPixels(w.clientTop), toPixels(w.clientWidth),
                       toPixels(w.clientHeight));
    applyWindowFrame(*this, w.borderStyle, w.showInTaskbar, client);
    background_ = window_pictures::picture(instance_->runtime(), w.picture, w.name);
}

QWidget* FormWindow::widgetOf(const QString& name) const {
    const SceneRecord* r = record(name);
    return r ? controls_->of(*r) : nullptr;
}

// ---- the view of the instance ----------------------------------------------------------

void FormWindow::open(bool modal) {
    if (modal)
        setWindowModality(Qt::ApplicationModal);
    show();
}

void FormWindow::showState() {
    if (!instance_)
        return;
    const FormState& state = instance_->state();
    // Hidden first, so that keyboard focus leaving a hidden portrait lands on one that stays.
    for (const bool showing : {false, true})
        for (const SceneRecord& control : scene_->controls) {
            if (state.isVisible(control) != showing)
                continue;
            if (QWidget* widget = controls_->of(control)) {
                if (widget->isHidden() == showing)
                    widget->setVisible(showing);
            } else if (lines_.setDrawn(control, showing)) {
                repaintLine(control);
            }
        }
    for (const SceneRecord& control : scene_->controls)
        if (InfoList* list = controls_->list(control))
            list->showLines(state.lines(control));
    emit stateShown();
}

void FormWindow::dispose() {
    instance_ = nullptr;
    hide();
    deleteLater();
}

// ---- drawing ---------------------------------------------------------------------------

void FormWindow::repaintLine(const SceneRecord& line) {
    // Only the line's own pixels are painted again, not the whole window or portrait.
    const QRect pixels = ConnectorLines::pixelsOf(line);
    if (line.container == 0) {
        update(pixels);
        return;
    }
    PortraitBox* holder = controls_->portrait(scene_->controls[std::size_t(line.container - 1)]);
    holder->update(pixels.translated(holder->clientArea().topLeft()));
}

void FormWindow::paintLines(QPainter& painter, int container, const QRegion& dirty) const {
    lines_.paint(painter, container, dirty, palette());
}

void FormWindow::paintEvent(QPaintEvent* event) {
    if (!std::exchange(painted_, true))
        QMetaObject::invokeMethod(this, &FormWindow::afterFirstFrame, Qt::QueuedConnection);
    // Qt clips the painter to the region being painted.
    QPainter painter(this);
    // Back layer: the background picture at its own size from the top-left, and BackColor
    // where the window reaches beyond it (filling beneath the picture would paint the
    // window twice).
    QRegion uncovered(rect());
    if (background_) {
        painter.drawImage(QPoint(0, 0), *background_);
        uncovered -= QRect(QPoint(0, 0), background_->size());
    }
    const QColor backColor = toQColor(scene_->window.backColor, palette());
    for (const QRect& part : uncovered)
        painter.fillRect(part, backColor);
    // Middle layer: the lines. The portraits and the list are child widgets in front.
    paintLines(painter, 0, event->region());
}

// ---- pictures and what follows the first frame -----------------------------------------

pictures::SharedImage FormWindow::decodePicture(const SceneRecord& portrait) const {
    // A window unloaded before its pictures were prepared shows nothing more: it decodes
    // nothing and reports nothing.
    if (!instance_)
        return {};
    return window_pictures::picture(instance_->runtime(), portrait.picture,
                                    scene_->window.name + QLatin1Char('.') + portrait.name);
}

void FormWindow::preparePictures() {
    if (std::exchange(picturesPrepared_, true))
        return;
    for (QWidget* widget : controls_->all())
        if (auto* portrait = qobject_cast<PortraitBox*>(widget))
            portrait->preparePicture();
}

void FormWindow::afterFirstFrame() {
    if (!instance_)
        return;
    // Everything here waits until the first frame is on the screen: the window's icon, the
    // pictures of the portraits still hidden and the fonts (whose loading would hold up the
    // first frame by several milliseconds, and the first line that a list shows if it were
    // left to that).
    waitForDisplay();
    const SceneRecord& w = scene_->window;
    setWindowIcon(window_pictures::icon(instance_->runtime(), w.icon, w.name));
    preparePictures();
    for (QWidget* widget : controls_->all())
        if (auto* list = qobject_cast<const InfoList*>(widget))
            list->prepareText();
    ready_ = true;
    emit firstFrameOut();
}

// ---- input -----------------------------------------------------------------------------

void FormWindow::raise(const QString& control, Event event) {
    // Input that was already queued for a window that has since been closed goes nowhere.
    if (!instance_)
        return;
    // No handler decodes a picture: input that comes before the first frame waits for them.
    preparePictures();
    instance_->raise(control, event);
}

bool FormWindow::overBareClientArea(const QPoint& position) const {
    // Lines and hidden controls are no widgets that childAt finds.
    return rect().contains(position) && childAt(position) == nullptr;
}

void FormWindow::mousePressEvent(QMouseEvent* event) {
    event->accept();
    click_.pressed(*event, overBareClientArea(event->position().toPoint()));
}

void FormWindow::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (click_.released(*event, overBareClientArea(event->position().toPoint())))
        raise(QStringLiteral("Form"), Event::Click);
}

void FormWindow::mouseDoubleClickEvent(QMouseEvent* event) {
    // The window raises no DblClick; the second press of a double-click is no new click.
    event->accept();
    click_.doublePressed(*event);
}

void FormWindow::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    if (overBareClientArea(event->position().toPoint()))
        raise(QStringLiteral("Form"), Event::MouseMove);
}

void FormWindow::portraitEvent(const SceneRecord& record, Event event) {
    raise(record.name, event);
}

bool FormWindow::reactsTo(const SceneRecord& record, Event event) const {
    return instance_ && instance_->windowClass().find(record.name, event);
}

bool FormWindow::isShownModally() const {
    return instance_ && instance_->isShownModally();
}

bool FormWindow::isBlockedByModal() const {
    return instance_ && !instance_->mayClose();
}

void FormWindow::closeEvent(QCloseEvent* event) {
    // The runtime knows whether a modal window stands over this one; a window blocked by it
    // cannot be closed.
    if (!instance_ || !instance_->mayClose()) {
        event->ignore();
        return;
    }
    event->accept();
    instance_->windowClosed();
}

} // namespace fg
