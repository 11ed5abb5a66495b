#pragma once
// What assistive technology sees of the windows, through Qt's accessibility interfaces. A
// portrait is a button when it reacts to a click, otherwise a graphic, and is named after
// the person it shows where the program names one. Its actions: the press action runs its
// Click handler, "Stammbaum öffnen" its DblClick handler, and the focus action points at it
// as the keyboard's focus does. After every event the window announces what changed: its
// description names the people in view, the info list's describes its lines.

#include <QString>

namespace fg {

class FormWindow;

// The action that opens a family tree, as assistive technology offers it.
QString openTreeActionName();

// Makes Qt build the portraits' accessible interfaces; once per program.
void installPortraitAccessibility();

// Sets the window's and its info list's descriptions after an event, which a screen reader
// is told of when they change.
void announceChanges(FormWindow& window);

} // namespace fg
