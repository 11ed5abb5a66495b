// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Über Familiengalerie" in every window: the program's name and version, what it is, its
// licences, the Qt it runs on and where the family's data comes from.

#include <QAction>

namespace fg {
class FormWindow;
}

namespace fg::app {

class AboutBox : public QAction {
public:
    explicit AboutBox(FormWindow& window);

    // The box's text, rich text.
    static QString text();

private:
    FormWindow& window_;
};

} // namespace fg::app
