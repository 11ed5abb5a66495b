// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/files/FileFailure.h"

#include <cerrno>

namespace fg::app {

FileFailure FileFailure::of(const QString& path, int error, const QString& otherwise) {
    QString reason;
    // Each errno value maps to one German sentence for the user, and several values share a
    // sentence. For example, EACCES and EPERM both say that writing there is not allowed.
    switch (error) {
    case EACCES:
    case EPERM:
        reason = QStringLiteral("Dort darf nicht geschrieben werden.");
        break;
    case EROFS:
        reason = QStringLiteral("Der Datenträger ist schreibgeschützt.");
        break;
    case ENOSPC:
    case EDQUOT:
        reason = QStringLiteral("Auf dem Datenträger ist kein Platz mehr.");
        break;
    case EFBIG:
        reason = QStringLiteral("Die Datei wird größer, als das System erlaubt.");
        break;
    case EISDIR:
        reason = QStringLiteral("Unter diesem Namen gibt es einen Ordner.");
        break;
    case ENOENT:
    case ENOTDIR:
        reason = QStringLiteral("Diesen Ordner gibt es nicht.");
        break;
    // Any other number, including 0, falls back to the caller's text.
    default:
        reason = otherwise;
        break;
    }
    return {path, reason};
}

QString FileFailure::describe(const QString& what) const {
    // The text has three parts: what failed, a blank line, then the path and the reason on
    // labelled lines.
    return QStringLiteral("%1\n\nDatei: %2\nGrund: %3").arg(what, path, reason);
}

} // namespace fg::app
