// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the program may show after any event, kept beside it while a long stream of events
// runs: the gallery's view, its name line and its history of views, and a family-tree
// window's info list. Every transition follows the tests' own copy of the click table and of
// the hover sequences.

#include "tests/gallery/GalleryFixture.h"

#include <QString>
#include <deque>

namespace fg::test {

class GalleryModel {
public:
    // A click on a visible portrait, with a Click handler or without one; and on the
    // background.
    void click(int portrait);
    void backgroundClick();
    // Back and forward through the views the gallery has shown.
    void back();
    void forward();

    // The portraits and lines of the view, whether the list shows, and the name it holds.
    GalleryState expected() const { return stateOf(now_); }
    std::set<int> visiblePortraits() const { return expected().portraits; }
    bool listShown() const { return now_.listShown; }

private:
    struct View {
        int view = 0; // the portrait whose reveal click made the view; 0: the start view
        bool listShown = false;
        int nameOf = 0; // whose name the list holds; 0: it is empty
    };
    static GalleryState stateOf(const View& view);
    // After a handler: a view other than the current step is a new step, which drops the
    // steps ahead, and the oldest beyond the last 100.
    void record();

    View now_;
    std::deque<View> steps_{View{}};
    std::size_t current_ = 0;
};

class TreeListModel {
public:
    explicit TreeListModel(const char* window) : window_(window) {}

    // The pointer moves onto a portrait (with a MouseMove handler or without one), or onto
    // the background, a line or the hidden list's place.
    void pointerOnPortrait(const QString& portrait);
    void pointerOnBackground() { shown_ = false; }

    const char* window() const { return window_; }
    bool shown() const { return shown_; }
    const QString& owner() const { return owner_; } // whose lines the list holds; empty: none

private:
    const char* window_;
    bool shown_ = false;
    QString owner_;
};

} // namespace fg::test
