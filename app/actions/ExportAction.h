// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Familie als GEDCOM exportieren…" (Ctrl+Shift+E) in every window: asks for a file name in
// a save dialog and writes the whole family there as GEDCOM, with the portraits beside it
// (GedcomExport.h). A failure shows in a German error box with the path and the reason.

#include <QAction>

namespace fg {
class FormWindow;
}

namespace fg::app {

class ExportAction : public QAction {
public:
    explicit ExportAction(FormWindow& window);

private:
    void exportFamily();

    FormWindow& window_;
};

} // namespace fg::app
