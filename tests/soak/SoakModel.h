#pragma once
// What the program may show after any event, kept beside it while a long stream of events
// runs: the gallery's view and its name line, and a family-tree window's info list. Every
// transition follows the tests' own copy of the click table and of the hover sequences.

#include "tests/gallery/GalleryFixture.h"

#include <QString>

namespace fg::test {

class GalleryModel {
public:
    // A click on a visible portrait, with a Click handler or without one.
    void click(int portrait);
    void backgroundClick() { listShown_ = false; }

    // The portraits and lines of the view, whether the list shows, and the name it holds.
    GalleryState expected() const;
    std::set<int> visiblePortraits() const { return expected().portraits; }

private:
    int view_ = 0; // the portrait whose reveal click made the view; 0: the start view
    bool listShown_ = false;
    int nameOf_ = 0; // whose name the list holds; 0: it is empty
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
