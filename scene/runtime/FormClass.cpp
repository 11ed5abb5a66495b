// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/runtime/FormClass.h"

namespace fg {

// Linear search: where bindings share a control and an event, the first in the table wins.
const EventBinding* FormClass::find(QStringView control, Event event) const {
    for (const auto& binding : events)
        if (binding.event == event && binding.control == control)
            return &binding;
    return nullptr;
}

// The first matching entry wins, and no match gives an empty QString.
QString FormClass::spokenName(QStringView control) const {
    for (const SpokenName& spoken : spokenNames)
        if (spoken.control == control)
            return spoken.name;
    return {};
}

} // namespace fg
