// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/model/SceneRecord.h"

namespace fg {

// Sets the colours that the encoder leaves out when they equal these values, so a decoded record
// starts from the same fallbacks. Fields a kind does not use keep the struct's defaults.
SceneRecord defaultRecord(ControlKind kind) {
    SceneRecord record;
    record.kind = kind;
    switch (kind) {
    case ControlKind::Window:
    case ControlKind::Portrait:
        record.backColor = colour::kButtonFace;
        record.foreColor = colour::kButtonText;
        break;
    case ControlKind::InfoList:
        record.backColor = colour::kWindowBackground;
        record.foreColor = colour::kWindowText;
        break;
    case ControlKind::Line:
        record.borderColor = colour::kWindowText;
        break;
    }
    return record;
}

} // namespace fg
