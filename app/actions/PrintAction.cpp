// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/actions/PrintAction.h"

#include "app/actions/WindowAction.h"
#include "app/files/ViewFiles.h"
#include "app/files/ViewPainting.h"
#include "scene/widgets/FormWindow.h"

#include <QMessageBox>
#include <QPainter>
#include <QPicture>
#include <QPrintDialog>
#include <QPrinter>

namespace fg::app {

PrintAction::PrintAction(FormWindow& window)
    : QAction(QStringLiteral("Drucken…"), &window), window_(window) {
    makeWindowAction(*this, window, QKeySequence(Qt::CTRL | Qt::Key_P));
    connect(this, &QAction::triggered, this, &PrintAction::print);
}

bool PrintAction::printView(FormWindow& window, QPrinter& printer) {
    printer.setDocName(viewName(window));
    printer.setCreator(QStringLiteral("Familiengalerie"));
    // Widgets render themselves on a printer through a picture of the screen's pixels; on a
    // recording they draw their lines, text and pictures as such, which the printer then
    // gets as vectors and pictures at their own resolution.
    QPicture recording;
    {
        QPainter recorder;
        if (!recorder.begin(&recording))
            return false;
        paintView(window, recorder);
        if (!recorder.end())
            return false;
    }
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    // The page in the printer's dots, the view in the screen's pixels.
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    const QSizeF view = window.size();
    const qreal scale = std::min(page.width() / view.width(), page.height() / view.height());
    painter.translate((page.width() - view.width() * scale) / 2,
                      (page.height() - view.height() * scale) / 2);
    // A recording plays back at the resolution of the device it plays on: its dots at the
    // printer's, where the view needs them at the screen's.
    const qreal playback = qreal(recording.logicalDpiX()) / printer.logicalDpiX();
    painter.scale(scale * playback, scale * playback);
    painter.drawPicture(0, 0, recording);
    return painter.end();
}

void PrintAction::print() {
    if (!window_.isLoaded())
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(window_.width() > window_.height() ? QPageLayout::Landscape
                                                                  : QPageLayout::Portrait);
    QPrintDialog dialog(&printer, &window_);
    dialog.setWindowTitle(QStringLiteral("Drucken"));
    if (dialog.exec() != QDialog::Accepted || !window_.isLoaded())
        return;
    if (!printView(window_, printer))
        QMessageBox::critical(&window_, QStringLiteral("Familiengalerie"),
                              QStringLiteral("Die Ansicht konnte nicht gedruckt werden.\n\n"
                                             "Drucker: %1")
                                  .arg(printer.outputFileName().isEmpty()
                                           ? printer.printerName()
                                           : printer.outputFileName()));
}

} // namespace fg::app
