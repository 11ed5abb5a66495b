// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What makes a click of the mouse on a control or on the window's background: a left press
// and its release, both over the same place. The second press of a double-click is a
// double-click of its own, and its release makes no further click.

#include <QMouseEvent>
#include <utility>

namespace fg {

class ClickTracker {
public:
    // A press; `over` whether it is over the place that takes the click.
    void pressed(const QMouseEvent& event, bool over) {
        if (event.button() == Qt::LeftButton)
            armed_ = over;
    }
    // A release: whether it completes a click.
    bool released(const QMouseEvent& event, bool over) {
        return event.button() == Qt::LeftButton && std::exchange(armed_, false) && over;
    }
    // The second press of a double-click: whether it is one of the left button.
    bool doublePressed(const QMouseEvent& event) {
        armed_ = false;
        return event.button() == Qt::LeftButton;
    }

private:
    bool armed_ = false;
};

} // namespace fg
