// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/model/ControlKind.h"

namespace fg {

// A Window kind leaves the switch for the return below it, and so does any byte that names no
// enumerator, so both are called "Form".
QString interfaceName(ControlKind kind) {
    switch (kind) {
    case ControlKind::Portrait:
        return QStringLiteral("PictureBox");
    case ControlKind::InfoList:
        return QStringLiteral("ListBox");
    case ControlKind::Line:
        return QStringLiteral("Line");
    case ControlKind::Window:
        break;
    }
    return QStringLiteral("Form");
}

} // namespace fg
