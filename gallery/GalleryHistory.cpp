#include "gallery/GalleryHistory.h"

#include "gallery/ClickTable.h"
#include "scene/runtime/ProgramText.h"
#include "scene/widgets/InfoList.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace fg::gallery {
namespace {

bool startsAView(const QString& control) {
    for (const ClickRow& row : clickTable())
        if (text(row.portrait) == control)
            return row.kind != ClickKind::NameOnly;
    return false;
}

} // namespace

void GalleryHistory::attach(FormWindow& gallery) {
    new GalleryHistory(gallery);
}

GalleryHistory::GalleryHistory(FormWindow& gallery) : QObject(&gallery), gallery_(gallery) {
    connect(&gallery, &FormWindow::eventRaised, this, &GalleryHistory::handled);
    gallery.installEventFilter(this);
    for (QWidget* control : gallery.findChildren<QWidget*>())
        control->installEventFilter(this);
}

QString GalleryHistory::shownNow() const {
    QString shown;
    for (const LoadedControl& control : gallery_.loadedControls()) {
        shown += control.visible ? u'1' : u'0';
        if (auto* list = qobject_cast<InfoList*>(control.widget))
            for (int i = 0; i < list->count(); ++i)
                shown += u'\n' + list->item(i)->text();
    }
    return shown;
}

void GalleryHistory::handled(const QString& control, Event event) {
    if (replaying_ || (event != Event::Click && event != Event::Load)) {
        shown_ = shownNow();
        return;
    }
    const QString before = std::exchange(shown_, shownNow());
    if (event == Event::Load || shown_ == before)
        return; // a click that changed nothing is no step
    std::vector<QString> view;
    if (!startsAView(control))
        view = views_[current_];
    view.push_back(control);
    views_.resize(current_ + 1); // a new step drops the views ahead
    views_.push_back(std::move(view));
    current_ = views_.size() - 1;
}

void GalleryHistory::back() {
    if (current_ > 0)
        show(current_ - 1);
}

void GalleryHistory::forward() {
    if (current_ + 1 < views_.size())
        show(current_ + 1);
}

void GalleryHistory::show(std::size_t view) {
    current_ = view;
    FormInstance* gallery = gallery_.instance();
    if (!gallery)
        return;
    replaying_ = true;
    {
        // The screen goes from the view shown to the view chosen, not through the clicks that
        // lead there.
        FormWindow::VisibilityBatch batch(&gallery_);
        if (views_[view].empty())
            gallery->raise(QStringLiteral("Form"), Event::Load);
        for (const QString& control : views_[view])
            gallery->raise(control, Event::Click);
    }
    replaying_ = false;
    shown_ = shownNow();
}

bool GalleryHistory::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool alt = key->modifiers() == Qt::AltModifier;
        if ((alt && key->key() == Qt::Key_Left) ||
            (key->key() == Qt::Key_Backspace && key->modifiers() == Qt::NoModifier)) {
            back();
            return true;
        }
        if (alt && key->key() == Qt::Key_Right) {
            forward();
            return true;
        }
        return false;
    }
    // The back and forward buttons are no clicks: their press and release go nowhere else.
    const bool button = event->type() == QEvent::MouseButtonPress ||
                        event->type() == QEvent::MouseButtonRelease ||
                        event->type() == QEvent::MouseButtonDblClick;
    if (!button)
        return false;
    const Qt::MouseButton pressed = static_cast<QMouseEvent*>(event)->button();
    if (pressed != Qt::BackButton && pressed != Qt::ForwardButton)
        return false;
    if (event->type() == QEvent::MouseButtonPress)
        pressed == Qt::BackButton ? back() : forward();
    return true;
}

} // namespace fg::gallery
