// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/files/WholeFile.h"

#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>

namespace fg::app {

// Unbuffered: a buffered QSaveFile commits a file that the disk cut short, as its buffer's
// flush does not see a short write; unbuffered, the write says how much went out.
std::optional<FileFailure> writeWholeFile(const QString& path, const QByteArray& bytes) {
    if (QFileInfo(path).isDir())
        return FileFailure{path, QStringLiteral("Unter diesem Namen gibt es einen Ordner.")};
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return FileFailure::of(path, errno, file.errorString());
    if (file.write(bytes) != bytes.size()) {
        const int error = errno;
        file.cancelWriting();
        return FileFailure::of(path, error, file.errorString());
    }
    if (!file.commit())
        return FileFailure::of(path, errno, file.errorString());
    return std::nullopt;
}

} // namespace fg::app
