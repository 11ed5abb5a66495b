// SPDX-License-Identifier: GPL-3.0-or-later
#include "SoakInput.h"

#include <QByteArray>

namespace fg::test {

// Only the exact value "x" picks X server input; an unset or different value picks Qt's.
std::unique_ptr<SoakInput> SoakInput::make() {
    return qgetenv("FG_SOAK_INPUT") == "x" ? makeXTestInput() : makeQtInput();
}

} // namespace fg::test
