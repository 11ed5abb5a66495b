// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What failed in an operation of the forms runtime, as the user is told of it.

#include <QString>

namespace fg {

// What failed: the interface ("PictureBox", "Line", "ListBox" or a window class such as
// "Form1"), the operation ("Visible", "Clear", "AddItem", "Show", "picloesch", "lineloesch")
// and, where a failure was passed on, what failed underneath.
struct Failure {
    QString interfaceName;
    QString operation;
    QString cause;

    QString describe() const; // German, for the user
};

} // namespace fg
