// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/UnwritableFile.h"

#include <QDir>
#include <QFile>
#include <unistd.h>

namespace fg::test {

QString unwritableFile(const QTemporaryDir& folder, const QString& name) {
    // Permissions do not stop the administrator, so a path under /sys is used; otherwise the
    // folder below keeps only owner read and search rights and refuses new files.
    if (geteuid() == 0)
        return QDir(QStringLiteral("/sys")).filePath(name);
    const QString locked = folder.filePath(QStringLiteral("gesperrt"));
    QDir().mkdir(locked);
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner);
    return QDir(locked).filePath(name);
}

} // namespace fg::test
