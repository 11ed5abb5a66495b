// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Back and forward through the gallery's views, as in a web browser. Each change of what the
// gallery shows is a step, kept as a snapshot of its controls' state (which portraits and
// lines show, and the list with its line); a click that changes nothing is none. "Zurück"
// (Alt+Left, Backspace while no text field has the focus, the mouse's back button) shows the
// view before, "Vor" (Alt+Right, the forward button) the one after; each is disabled where
// there is no view to go to. A new step after going back drops the views ahead. The last 100
// views are kept, for the run.

#include "scene/runtime/FormState.h"

#include <QObject>
#include <deque>

class QAction;

namespace fg {
class FormInstance;
class FormWindow;
} // namespace fg

namespace fg::gallery {

class GalleryHistory : public QObject {
    Q_OBJECT

public:
    static constexpr std::size_t kViews = 100;

    // Gives the gallery window its history as it loads.
    static void attach(FormInstance& gallery);
    // The history of a gallery window; null for any other window.
    static GalleryHistory* of(const FormWindow& window);

    void back();
    void forward();

    // The steps as the window's actions, with their shortcuts, for its menu.
    QAction* backAction() const { return back_; }
    QAction* forwardAction() const { return forward_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    GalleryHistory(FormInstance& gallery, FormWindow& window);
    void shown(); // after every change that reached the screen
    void go(std::size_t view);
    void enableSteps();

    FormInstance& gallery_;
    std::deque<FormState> views_; // the oldest first; the first, once, the start view
    std::size_t current_ = 0;
    QAction* back_;
    QAction* forward_;
};

} // namespace fg::gallery
