// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/actions/SaveDialog.h"

#include "app/files/FileFailure.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QStandardPaths>

namespace fg::app {

std::optional<SaveChoice> askWhereToSave(QWidget& parent, const QString& title,
                                         const QString& fileName, const QStringList& filters) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    QFileDialog dialog(&parent, title, QDir(folder).filePath(fileName));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(filters);
    // A name typed without a suffix gets that of the name offered; where that has none, the
    // caller gives it the chosen type's.
    dialog.setDefaultSuffix(QFileInfo(fileName).suffix());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return SaveChoice{dialog.selectedFiles().front(),
                      int(std::max<qsizetype>(0, filters.indexOf(dialog.selectedNameFilter())))};
}

void showWriteFailure(QWidget& parent, const FileFailure& failure, const QString& what) {
    QMessageBox::critical(&parent, QStringLiteral("Familiengalerie"), failure.describe(what));
}

} // namespace fg::app
