// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/actions/SaveViewAction.h"

#include "app/actions/SaveDialog.h"
#include "app/actions/WindowAction.h"
#include "app/files/ViewFiles.h"
#include "scene/widgets/FormWindow.h"

#include <QFileInfo>
#include <QMessageBox>

namespace fg::app {

SaveViewAction::SaveViewAction(FormWindow& window)
    : QAction(QStringLiteral("Ansicht speichern unter…"), &window), window_(window) {
    makeWindowAction(*this, window, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    connect(this, &QAction::triggered, this, &SaveViewAction::saveView);
}

void SaveViewAction::saveView() {
    if (!window_.isLoaded())
        return;
    QStringList filters;
    for (const ViewFileKind& kind : kViewFileKinds)
        filters << QString::fromUtf8(kind.filter);
    // The name is offered without a suffix: the type the user chooses gives it one.
    const auto choice = askWhereToSave(window_, QStringLiteral("Ansicht speichern unter"),
                                       viewName(window_), filters);
    if (!choice || !window_.isLoaded())
        return;
    const ViewFileName file = viewFileName(choice->path, kViewFileKinds[choice->filter].type);
    // The dialog asked before replacing the name it was given, not one with a suffix added.
    if (file.path != choice->path && QFileInfo::exists(file.path) &&
        QMessageBox::question(
            &window_, QStringLiteral("Ansicht speichern unter"),
            QStringLiteral("„%1“ gibt es schon. Ersetzen?").arg(QFileInfo(file.path).fileName())) !=
            QMessageBox::Yes)
        return;
    if (const auto failure = fg::app::saveView(window_, file.path, file.type))
        showWriteFailure(window_, *failure,
                         QStringLiteral("Die Ansicht konnte nicht gespeichert werden."));
}

} // namespace fg::app
