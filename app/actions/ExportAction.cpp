// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/actions/ExportAction.h"

#include "app/actions/SaveDialog.h"
#include "app/actions/WindowAction.h"
#include "app/files/GedcomExport.h"
#include "scene/runtime/FormsRuntime.h"
#include "scene/widgets/FormWindow.h"

#include <QDate>

namespace fg::app {

ExportAction::ExportAction(FormWindow& window)
    : QAction(QStringLiteral("Familie als GEDCOM exportieren…"), &window), window_(window) {
    makeWindowAction(*this, window, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E));
    connect(this, &QAction::triggered, this, &ExportAction::exportFamily);
}

void ExportAction::exportFamily() {
    // There is nothing to export before the window has loaded its form.
    if (!window_.isLoaded())
        return;
    const auto choice =
        askWhereToSave(window_, QStringLiteral("Familie als GEDCOM exportieren"),
                       QStringLiteral("Familie.ged"), {QStringLiteral("GEDCOM-Dateien (*.ged)")});
    // The instance is read only after the modal dialog has returned, so the check covers the time
    // the dialog was open. Both a cancel and a missing instance end here.
    const FormInstance* instance = window_.instance();
    if (!choice || !instance)
        return;
    const QDate today = QDate::currentDate();
    // The date is passed in day, month, year order. GedcomExport writes the portrait folder and
    // the GEDCOM file beside it.
    const auto failure = GedcomExport(instance->runtime().project())
                             .write(choice->path, {today.day(), today.month(), today.year()});
    // Only a failure gets a message; success is silent.
    if (failure)
        showWriteFailure(window_, *failure,
                         QStringLiteral("Die Familie konnte nicht exportiert werden."));
}

} // namespace fg::app
