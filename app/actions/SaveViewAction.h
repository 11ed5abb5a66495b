// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Ansicht speichern unter…" (Ctrl+Shift+S) in every window: asks for a file name in a save
// dialog that offers PDF, PNG and SVG, and writes the window's view there (ViewFiles.h). The
// type follows the file's suffix where it is one of the three, else the chosen type, whose
// suffix the name then gets. A failure shows in a German error box with the path and the
// reason, and leaves no file behind.

#include <QAction>

namespace fg {
class FormWindow;
}

namespace fg::app {

class SaveViewAction : public QAction {
public:
    explicit SaveViewAction(FormWindow& window);

private:
    void saveView();

    FormWindow& window_;
};

} // namespace fg::app
