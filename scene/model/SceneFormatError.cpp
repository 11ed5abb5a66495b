// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/model/SceneFormatError.h"

namespace fg {

// The message is filled in one pass, so that a scene name holding "%1" stays as it is.
SceneFormatError::SceneFormatError(const QString& scene, int record, qsizetype offset,
                                   const QString& reason)
    : std::runtime_error(QStringLiteral("scene %1, record %2, byte %3: %4")
                             .arg(scene, QString::number(record), QString::number(offset), reason)
                             .toStdString()),
      reason_(reason), offset_(offset) {}

} // namespace fg
