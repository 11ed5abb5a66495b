// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <stdexcept>

namespace fg {

// A stored form that is not well formed: names the scene, the record and the byte offset.
class SceneFormatError : public std::runtime_error {
public:
    SceneFormatError(const QString& scene, int record, qsizetype offset, const QString& reason);
    const QString& reason() const { return reason_; }
    qsizetype offset() const { return offset_; }

private:
    QString reason_;
    qsizetype offset_;
};

} // namespace fg
