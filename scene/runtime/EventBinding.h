// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One slot of a window's event table and the handler it names.

#include "scene/runtime/Event.h"
#include "scene/runtime/Status.h"

#include <QString>
#include <functional>

namespace fg {

class FormInstance;

using Handler = std::function<Status(FormInstance&)>;

// One slot of a window's event table: the control ("Form" for the window itself), the
// event and the handler that it names.
struct EventBinding {
    QString control;
    Event event;
    QString handlerName; // "Picture20_Click"
    Handler handler;
    // What assistive technology calls the event where it offers it as an action of its own,
    // in the program's words; empty for none.
    QString actionName = {};
};

} // namespace fg
