// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/runtime/Failure.h"

namespace fg {

// {"ListBox", "Clear", ""} gives "ListBox: Clear ist fehlgeschlagen." with no cause line.
QString Failure::describe() const {
    QString text = QStringLiteral("%1: %2 ist fehlgeschlagen.").arg(interfaceName, operation);
    if (!cause.isEmpty())
        text += QStringLiteral("\nUrsache: %1").arg(cause);
    return text;
}

} // namespace fg
