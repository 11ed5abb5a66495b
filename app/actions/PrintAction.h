// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Drucken…" (Ctrl+P) in every window: Qt's print dialog, then the window's view on one page,
// centred and scaled to fit it with its aspect kept. Lines and text go to the printer as
// vectors and pictures at their own resolution (ViewPainting.h); the dialog's "print to file"
// writes a PDF where no printer is installed.

#include <QAction>

class QPrinter;

namespace fg {
class FormWindow;
}

namespace fg::app {

class PrintAction : public QAction {
public:
    explicit PrintAction(FormWindow& window);

    // Prints the view on a printer set up already; whether it all went to the printer.
    static bool printView(FormWindow& window, QPrinter& printer);

private:
    void print();

    FormWindow& window_;
};

} // namespace fg::app
