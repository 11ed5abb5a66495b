// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The save dialog of the actions that write files: in the user's documents folder (or home
// where there is none), asking before it replaces a file; and their error box.

#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

namespace fg::app {

struct FileFailure;

struct SaveChoice {
    QString path;
    int filter = 0; // the index of the chosen file type among `filters`
};

// The name the user chose, or nothing where the dialog was cancelled. A name typed without a
// suffix gets the suffix of `fileName`, if it has one.
std::optional<SaveChoice> askWhereToSave(QWidget& parent, const QString& title,
                                         const QString& fileName, const QStringList& filters);

// The error box of a file that could not be written: what failed, the file and the reason.
void showWriteFailure(QWidget& parent, const FileFailure& failure, const QString& what);

} // namespace fg::app
