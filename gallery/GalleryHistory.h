#pragma once
// Back and forward through the gallery's views, as in a web browser. The gallery remembers
// the clicks that changed what it shows; Alt+Left, Backspace and the mouse's back button go
// back one view, Alt+Right and the forward button go forward, and a new click after going
// back drops the views ahead. A view is made again by running the clicks that made it
// through their handlers: every reveal click hides everything first, so a view is its last
// reveal click and the name-only and background clicks after it; the start view is the load
// step. The history lives as long as the gallery window, that is for the run.

#include "scene/widgets/FormWindow.h"

#include <QObject>
#include <QString>
#include <vector>

namespace fg::gallery {

class GalleryHistory : public QObject {
public:
    // Gives the gallery window its history.
    static void attach(FormWindow& gallery);

    void back();
    void forward();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit GalleryHistory(FormWindow& gallery);
    void handled(const QString& control, Event event);
    void show(std::size_t view);
    QString shownNow() const;

    FormWindow& gallery_;
    // The clicks of each view ("Picture5", "Picture2", "Form"); the first, empty, is the start
    // view that the load step makes.
    std::vector<std::vector<QString>> views_{{}};
    std::size_t current_ = 0;
    QString shown_; // what the gallery showed after the last event
    bool replaying_ = false;
};

} // namespace fg::gallery
