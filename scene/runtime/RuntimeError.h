// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The runtime error that a failed status check raises, and the status check itself.

#include "scene/runtime/Failure.h"
#include "scene/runtime/Status.h"

#include <QByteArray>
#include <exception>

namespace fg {

class RuntimeError : public std::exception {
public:
    explicit RuntimeError(Failure failure);
    const Failure& failure() const { return failure_; }
    const char* what() const noexcept override { return message_.constData(); }

private:
    Failure failure_;
    QByteArray message_;
};

// The status check: returns if the status is success; otherwise raises a runtime error
// that names the interface and the operation, with the failure underneath as its cause.
void checkStatus(const Status& status, const QString& interfaceName, const QString& operation);

} // namespace fg
