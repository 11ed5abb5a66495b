// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Why a file could not be written, in German for the user: the path and the reason.

#include <QString>

namespace fg::app {

struct FileFailure {
    QString path;
    QString reason;

    // From the system's error number of the call that failed; `otherwise` where it names
    // no reason the user would understand (Qt's words for what went wrong).
    static FileFailure of(const QString& path, int error, const QString& otherwise);
    // The text of the error box: what failed, the path and the reason.
    QString describe(const QString& what) const;
};

} // namespace fg::app
