// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/runtime/FaultInjection.h"

namespace fg {
namespace {

// Only one fault is armed at a time, and arming again replaces it.
struct Armed {
    int countdown = 0; // > 0: fail when it reaches zero
    QString control;
    QString operation;
};
Armed armed;

} // namespace

void FaultInjection::failNth(int n) {
    armed = Armed{n, {}, {}};
}

void FaultInjection::failFirst(const QString& control, const QString& operation) {
    armed = Armed{0, control, operation};
}

void FaultInjection::reset() {
    armed = Armed{};
}

bool FaultInjection::shouldFail(const QString& control, const QString& operation) {
    // With failNth(3), the first two calls bring the countdown to 2 and then 1 and return false.
    // The third call reaches 0, disarms and fails.
    if (armed.countdown > 0) {
        if (--armed.countdown > 0)
            return false;
        reset();
        return true;
    }
    // The empty-control test keeps the unarmed default from matching. A matching call disarms, so
    // only the first one fails.
    if (!armed.control.isEmpty() && armed.control == control && armed.operation == operation) {
        reset();
        return true;
    }
    return false;
}

Status FaultInjection::failure(const QString& interfaceName, const QString& operation) {
    return Status::failed({interfaceName, operation, QStringLiteral("eingespeiste Störung")});
}

} // namespace fg
