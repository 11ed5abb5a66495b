#pragma once
// Back and forward through the gallery's views, as in a web browser. Each change of what the
// gallery shows is a step, kept as a snapshot of its controls' state (which portraits and
// lines show, and the list with its line); a click that changes nothing is none. Alt+Left,
// Backspace and the mouse's back button show the view before, Alt+Right and the forward
// button the one after, and a new step after going back drops the views ahead. The last 100
// views are kept, for the run.

#include "scene/runtime/FormState.h"

#include <QObject>
#include <deque>

namespace fg {
class FormInstance;
class FormWindow;
} // namespace fg

namespace fg::gallery {

class GalleryHistory : public QObject {
public:
    static constexpr std::size_t kViews = 100;

    // Gives the gallery window its history as it loads.
    static void attach(FormInstance& gallery);

    void back();
    void forward();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    GalleryHistory(FormInstance& gallery, FormWindow& window);
    void shown(); // after every change that reached the screen
    void go(std::size_t view);

    FormInstance& gallery_;
    std::deque<FormState> views_; // the oldest first; the first, once, the start view
    std::size_t current_ = 0;
};

} // namespace fg::gallery
