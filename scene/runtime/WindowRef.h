// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A counted reference to a window instance, for the length of one handler.

#include "scene/runtime/CountedReference.h"

namespace fg {

class FormInstance;

class WindowRef {
public:
    explicit WindowRef(FormInstance& instance) : instance_(&instance) {}
    FormInstance& operator*() const { return *instance_; }
    FormInstance* operator->() const { return instance_; }

private:
    FormInstance* instance_;
    CountedReference count_;
};

} // namespace fg
