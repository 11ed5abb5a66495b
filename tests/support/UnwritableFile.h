// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A file in a folder that may not be written: one of the system's, which are not for writing
// by the administrator either, or where the test does not run as the administrator, a folder
// of its own made read-only.

#include <QString>
#include <QTemporaryDir>

namespace fg::test {

QString unwritableFile(const QTemporaryDir& folder, const QString& name);

} // namespace fg::test
