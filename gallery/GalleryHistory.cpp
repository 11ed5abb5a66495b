#include "gallery/GalleryHistory.h"

#include "scene/runtime/FormInstance.h"
#include "scene/widgets/FormWindow.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace fg::gallery {

void GalleryHistory::attach(FormInstance& gallery) {
    if (FormWindow* window = FormWindow::of(gallery))
        new GalleryHistory(gallery, *window);
}

GalleryHistory::GalleryHistory(FormInstance& gallery, FormWindow& window)
    : QObject(&window), gallery_(gallery) {
    connect(&window, &FormWindow::stateShown, this, &GalleryHistory::shown);
    window.installEventFilter(this);
    for (QWidget* control : window.findChildren<QWidget*>())
        control->installEventFilter(this);
}

void GalleryHistory::shown() {
    const FormState& now = gallery_.state();
    if (!views_.empty() && now == views_[current_])
        return; // a view shown again, or a change that changed nothing
    views_.erase(views_.begin() + std::ptrdiff_t(std::min(current_ + 1, views_.size())),
                 views_.end()); // a new step drops the views ahead
    views_.push_back(now);
    if (views_.size() > kViews)
        views_.pop_front();
    current_ = views_.size() - 1;
}

void GalleryHistory::back() {
    if (current_ > 0)
        go(current_ - 1);
}

void GalleryHistory::forward() {
    if (current_ + 1 < views_.size())
        go(current_ + 1);
}

void GalleryHistory::go(std::size_t view) {
    current_ = view;
    gallery_.restoreState(views_[view]);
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
