// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scene/runtime/FormClass.h"

#include <QString>
#include <vector>

namespace fg {

// What the program entry hands to Start: no start-up procedure, the window classes in their
// order (the first is the startup window), the program-wide references to window instances,
// and one user-interface thread.
struct ProjectDescription {
    std::vector<const FormClass*> windowClasses;
    std::vector<QString> programReferences; // named after their window classes
};

} // namespace fg
