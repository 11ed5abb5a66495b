// SPDX-License-Identifier: GPL-3.0-or-later
#include "SoakModel.h"

#include "tests/trees/TreeWindows.h"

namespace fg::test {

// A portrait with no click case leaves the model unchanged and records no step. NameOnly keeps the
// current view and only fills and shows the list.
void GalleryModel::click(int portrait) {
    const ClickCase* c = clickCase(portrait);
    if (!c)
        return; // no Click handler: nothing changes
    switch (c->kind) {
    case Kind::WithName:
        now_ = {portrait, true, portrait};
        break;
    case Kind::WithoutName:
        now_ = {portrait, false, 0};
        break;
    case Kind::NameOnly:
        now_.listShown = true;
        now_.nameOf = portrait;
        break;
    }
    record();
}

void GalleryModel::backgroundClick() {
    now_.listShown = false;
    record();
}

// Back and forward move within the recorded steps without recording a new one, and at either end
// they change nothing.
void GalleryModel::back() {
    if (current_ > 0)
        now_ = steps_[--current_];
}

void GalleryModel::forward() {
    if (current_ + 1 < steps_.size())
        now_ = steps_[++current_];
}

// View 0 is the start view: portrait 1 with the always-shown lines and no name.
GalleryState GalleryModel::stateOf(const View& view) {
    if (view.view == 0)
        return {{1}, kAlwaysShownLines, view.listShown, {}};
    return viewOf(*clickCase(view.view), view.listShown, view.nameOf);
}

// Comparing the shown states rather than the View fields means a click that changes nothing
// visible adds no step. For example, with current_ = 2 of 4 steps, a new view cuts the list to 3
// steps, appends one, and sets current_ to 3.
void GalleryModel::record() {
    if (stateOf(now_) == stateOf(steps_[current_]))
        return;
    steps_.resize(current_ + 1);
    steps_.push_back(now_);
    if (steps_.size() > 100)
        steps_.pop_front();
    current_ = steps_.size() - 1;
}

// A portrait without hover lines leaves both the shown flag and the owner unchanged.
void TreeListModel::pointerOnPortrait(const QString& portrait) {
    if (hoverCount(window_, portrait) == 0)
        return; // no MouseMove handler: the list stays as it is
    shown_ = true;
    owner_ = portrait;
}

} // namespace fg::test
