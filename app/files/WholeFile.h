// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writes a file whole, or leaves what was there as it was (QSaveFile).

#include "app/files/FileFailure.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace fg::app {

// What failed, or nothing.
std::optional<FileFailure> writeWholeFile(const QString& path, const QByteArray& bytes);

} // namespace fg::app
