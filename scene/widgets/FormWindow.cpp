#include "scene/widgets/FormWindow.h"

#include "pictures/PictureRecord.h"
#include "scene/access/KeyboardAccess.h"
#include "scene/model/Twips.h"
#include "scene/runtime/FormsRuntime.h"
#include "scene/widgets/Colour.h"
#include "scene/widgets/InfoList.h"
#include "scene/widgets/LineDrawing.h"
#include "scene/widgets/PortraitBox.h"
#include "scene/widgets/WindowFrame.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>

namespace fg {
namespace {

// Decodes one stored picture, if there is one. A picture that fails is reported once, naming
// its owner and the reason, and left out, so that its box or window shows its BackColor.
template <typename Decode>
auto decodeReported(FormsRuntime& runtime, const QByteArray& record, const QString& owner,
                    const QString& property, Decode decode) -> decltype(decode(record)) {
    if (record.isEmpty())
        return {};
    try {
        return decode(record);
    } catch (const pictures::PictureError& error) {
        runtime.report({owner, property, QString::fromStdString(error.what())});
        return {};
    }
}

// The Picture of a window or portrait, as decodeReported gives it: shared with every other
// control that shows the same image.
pictures::SharedImage pictureReported(FormsRuntime& runtime, const QByteArray& record,
                                      const QString& owner) {
    return decodeReported(
        runtime, record, owner, QStringLiteral("Picture"),
        [](const QByteArray& r) { return pictures::PictureCache::instance().decode(r); });
}

// The pixels that a line may cover: the rectangle of its two end points.
QRect linePixels(const SceneRecord& line) {
    return QRect(QPoint(toPixels(line.x1), toPixels(line.y1)),
                 QPoint(toPixels(line.x2), toPixels(line.y2)))
        .normalized();
}

} // namespace

FormWindow::FormWindow(FormInstance& instance, Scene scene)
    : instance_(&instance), scene_(std::move(scene)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    applyFrame();
    build();
}

FormWindow::~FormWindow() {
    // The controls refer into the scene: they go first, while it is still there.
    qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
}

void FormWindow::unload() {
    instance_ = nullptr;
    hide();
}

void FormWindow::raise(const QString& control, Event event) {
    // Input that was already queued for a window that has since been closed goes nowhere.
    if (!instance_)
        return;
    // No handler decodes a picture: input that comes before the first frame waits for them.
    preparePictures();
    instance_->raise(control, event);
}

void FormWindow::applyFrame() {
    const SceneRecord& w = scene_.window;
    setWindowTitle(w.caption);
    const QRect client(toPixels(w.clientLeft), toPixels(w.clientTop), toPixels(w.clientWidth),
                       toPixels(w.clientHeight));
    applyWindowFrame(*this, w.borderStyle, w.showInTaskbar, client);
    background_ = pictureReported(instance_->runtime(), w.picture, w.name);
}

pictures::SharedImage FormWindow::decodePicture(const SceneRecord& portrait) const {
    // A window unloaded before its pictures were prepared shows nothing more: it decodes
    // nothing and reports nothing.
    if (!instance_)
        return {};
    return pictureReported(instance_->runtime(), portrait.picture,
                           scene_.window.name + QLatin1Char('.') + portrait.name);
}

void FormWindow::preparePictures() {
    if (std::exchange(picturesPrepared_, true))
        return;
    for (const LoadedControl& loaded : controls_)
        if (auto* portrait = qobject_cast<PortraitBox*>(loaded.widget))
            portrait->preparePicture();
}

const SceneRecord* FormWindow::record(const QString& name) const {
    return byName_.value(name, nullptr);
}

void FormWindow::build() {
    auto* keyboard = new KeyboardAccess(*this);
    controls_.resize(scene_.controls.size());
    byName_.reserve(qsizetype(scene_.controls.size()));
    QWidget* previousInTabOrder = nullptr;
    std::vector<std::pair<int, QWidget*>> tabOrder;
    for (const SceneRecord& record : scene_.controls) {
        LoadedControl& loaded = controls_[std::size_t(record.index - 1)];
        loaded.record = &record;
        if (!byName_.contains(record.name)) // as the scene finds them: the first of a name
            byName_.insert(record.name, &record);
        loaded.visible = loaded.lineShown = record.visible;
        if (record.kind == ControlKind::Line)
            continue;

        // A nested control stands in its portrait's client area.
        QWidget* parent = this;
        QPoint origin;
        if (record.container != 0) {
            auto* holder =
                static_cast<PortraitBox*>(controls_[std::size_t(record.container - 1)].widget);
            parent = holder;
            origin = holder->clientArea().topLeft();
        }
        QWidget* widget = nullptr;
        if (record.kind == ControlKind::Portrait) {
            auto* portrait = new PortraitBox(*this, record, parent);
            keyboard->watch(*portrait);
            widget = portrait;
        } else {
            widget = new InfoList(record, parent);
        }
        widget->setAccessibleName(record.kind == ControlKind::InfoList
                                      ? QStringLiteral("Angaben")
                                      : instance_->windowClass().spokenName(record.name));
        widget->move(origin + QPoint(toPixels(record.left), toPixels(record.top)));
        if (record.container != 0) {
            // A nested control is cut at its portrait's client area, for drawing and for the
            // mouse; where none of it lies inside, a mask wholly outside it shows nothing.
            const QRect inside =
                widget->geometry().intersected(static_cast<PortraitBox*>(parent)->clientArea());
            widget->setMask(inside.isEmpty() ? QRegion(-1, -1, 1, 1)
                                             : QRegion(inside.translated(-widget->pos())));
        }
        widget->setVisible(record.visible);
        loaded.widget = widget;
        tabOrder.emplace_back(record.tabIndex, widget);
    }
    // Keyboard focus moves through the windowed controls in TabIndex order.
    std::ranges::sort(tabOrder, {}, &std::pair<int, QWidget*>::first);
    for (const auto& [tabIndex, widget] : tabOrder) {
        if (previousInTabOrder)
            setTabOrder(previousInTabOrder, widget);
        previousInTabOrder = widget;
    }
}

FormWindow::VisibilityBatch::VisibilityBatch(FormWindow* window) : window_(window) {
    if (window_)
        ++window_->openBatches_;
}

FormWindow::VisibilityBatch::~VisibilityBatch() {
    if (window_ && --window_->openBatches_ == 0)
        window_->applyVisibility();
}

void FormWindow::setControlVisible(const SceneRecord& record, bool visible) {
    LoadedControl& loaded = controls_[std::size_t(record.index - 1)];
    loaded.visible = visible;
    if (openBatches_ > 0)
        visibilityPending_ = true;
    else
        applyVisibility(loaded);
}

void FormWindow::applyVisibility() {
    if (!std::exchange(visibilityPending_, false))
        return;
    // Hidden first, so that keyboard focus leaving a hidden portrait lands on one that stays.
    for (const bool showing : {false, true})
        for (LoadedControl& loaded : controls_)
            if (loaded.visible == showing)
                applyVisibility(loaded);
}

void FormWindow::applyVisibility(LoadedControl& loaded) {
    if (loaded.widget) {
        if (loaded.widget->isHidden() == loaded.visible)
            loaded.widget->setVisible(loaded.visible);
        return;
    }
    if (std::exchange(loaded.lineShown, loaded.visible) == loaded.visible)
        return;
    // Only the line's own pixels are painted again, not the whole window or portrait.
    const SceneRecord& record = *loaded.record;
    const QRect pixels = linePixels(record);
    if (record.container == 0) {
        update(pixels);
    } else {
        auto* holder =
            static_cast<PortraitBox*>(controls_[std::size_t(record.container - 1)].widget);
        holder->update(pixels.translated(holder->clientArea().topLeft()));
    }
}

bool FormWindow::isShowing(const LoadedControl& loaded) const {
    const LoadedControl* control = &loaded;
    while (control->visible && control->record->container != 0)
        control = &controls_[std::size_t(control->record->container - 1)];
    return control->visible;
}

bool FormWindow::isControlVisible(const QString& name) const {
    const SceneRecord* r = record(name);
    if (!r)
        return false;
    const LoadedControl& loaded = controls_[std::size_t(r->index - 1)];
    return loaded.widget ? isShowing(loaded) : loaded.visible;
}

InfoList* FormWindow::infoList(const SceneRecord& record) const {
    return qobject_cast<InfoList*>(controls_[std::size_t(record.index - 1)].widget);
}

QWidget* FormWindow::widgetOf(const QString& name) const {
    const SceneRecord* r = record(name);
    return r ? controls_[std::size_t(r->index - 1)].widget : nullptr;
}

void FormWindow::paintLines(QPainter& painter, int container, const QRegion& dirty) const {
    for (const LoadedControl& loaded : controls_) {
        const SceneRecord& r = *loaded.record;
        if (r.kind != ControlKind::Line || r.container != container || !loaded.lineShown ||
            !dirty.intersects(linePixels(r)))
            continue;
        drawConnectorLine(painter, QPoint(toPixels(r.x1), toPixels(r.y1)),
                          QPoint(toPixels(r.x2), toPixels(r.y2)),
                          toQColor(r.borderColor, palette()));
    }
}

void FormWindow::afterFirstFrame() {
    if (!instance_)
        return;
    // Everything here waits until the first frame is on the screen: the window's icon, the
    // pictures of the portraits still hidden and the fonts (whose loading would hold up the
    // first frame by several milliseconds, and the first line that a list shows if it were
    // left to that).
    waitForDisplay();
    const SceneRecord& w = scene_.window;
    setWindowIcon(decodeReported(
        instance_->runtime(), w.icon, w.name, QStringLiteral("Icon"),
        [](const QByteArray& r) { return pictures::PictureCache::instance().icon(r); }));
    preparePictures();
    for (const LoadedControl& loaded : controls_)
        if (auto* list = qobject_cast<const InfoList*>(loaded.widget))
            list->prepareText();
    ready_ = true;
    emit firstFrameOut();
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
    const QColor backColor = toQColor(scene_.window.backColor, palette());
    for (const QRect& part : uncovered)
        painter.fillRect(part, backColor);
    // Middle layer: the visible lines. The portraits and the list are child widgets in front.
    paintLines(painter, 0, event->region());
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
    std::exchange(instance_, nullptr)->windowClosed();
}

} // namespace fg
