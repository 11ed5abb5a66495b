/*
 * Adds an action to a form window that asks for a .ged file name and writes the running project's
 * family there through GedcomExport, dated today. The window is the action's Qt parent, so it owns
 * it. exportFamily does nothing while the window has no form instance, and shows a write failure
 * in an error box built from the failure's own text.
 */
#include "app/ExportAction.h"

#include "app/GedcomExport.h"
#include "scene/runtime/FormsRuntime.h"
#include "scene/widgets/FormWindow.h"

#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QStandardPaths>

namespace fg::app {

ExportAction::ExportAction(FormWindow& window)
    : QAction(QStringLiteral("Familie als GEDCOM exportieren…"), &window), window_(window) {
    setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E));
    window.addAction(this);
    connect(this, &QAction::triggered, this, &ExportAction::exportFamily);
}

void ExportAction::addTo(FormWindow& window) {
    // The pointer is not kept, because the window deletes the action as its parent.
    new ExportAction(window);
}

void ExportAction::exportFamily() {
    const FormInstance* instance = window_.instance();
    if (!instance)
        return;
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Home is used where the platform reports no documents folder, or where that folder does not
    // exist.
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    QFileDialog dialog(&window_, QStringLiteral("Familie als GEDCOM exportieren"),
                       QDir(folder).filePath(QStringLiteral("Familie.ged")),
                       QStringLiteral("GEDCOM-Dateien (*.ged)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without a suffix gets ".ged".
    dialog.setDefaultSuffix(QStringLiteral("ged"));
    // A cancel, or an accept with no file, ends the action without writing.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QDate today = QDate::currentDate();
    const auto failure =
        GedcomExport(instance->runtime().project())
            .write(dialog.selectedFiles().front(), {today.day(), today.month(), today.year()});
    if (failure)
        QMessageBox::critical(
            &window_, QStringLiteral("Familiengalerie"),
            failure->describe(QStringLiteral("Die Familie konnte nicht exportiert werden.")));
}

} // namespace fg::app
