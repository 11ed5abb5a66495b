// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The status of an operation of the forms runtime: success, or the failure that stopped it.

#include "scene/runtime/Failure.h"

#include <optional>

namespace fg {

class [[nodiscard]] Status {
public:
    static Status ok() { return Status(); }
    static Status failed(Failure failure) { return Status(std::move(failure)); }

    bool isOk() const { return !failure_; }
    const Failure& failure() const { return *failure_; }

private:
    Status() = default;
    explicit Status(Failure failure) : failure_(std::move(failure)) {}
    std::optional<Failure> failure_;
};

} // namespace fg
