// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ProjectDescription.h"

#include "gallery/Form1.h"
#include "trees/TreeForms.h"

namespace fg::app {

ProjectDescription projectDescription() {
    // Form1 from the gallery comes first, then the family-tree classes looked up by name in the
    // order Form2, Form4, Form3, Form5, Form6. The same five tree names, in numeric order, become
    // the program-wide references.
    return {
        .windowClasses = {&gallery::form1Class(), &trees::formClass("Form2"),
                          &trees::formClass("Form4"), &trees::formClass("Form3"),
                          &trees::formClass("Form5"), &trees::formClass("Form6")},
        .programReferences = {QStringLiteral("Form2"), QStringLiteral("Form3"),
                              QStringLiteral("Form4"), QStringLiteral("Form5"),
                              QStringLiteral("Form6")},
    };
}

} // namespace fg::app
