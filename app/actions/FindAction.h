// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Person suchen…" (Ctrl+F) in every window: opens the find field (FindField.h) over the
// window, and shows the person the user takes from it. In the gallery that is their family,
// as a click on their portrait shows it, with the list and the step in the history; for a
// person without a family view there, the family-tree window that lists their facts,
// opened as its double-click opens it, with their facts in the list and the focus on their
// portrait. In a family-tree window it is their facts, as the pointer over their portrait
// shows them, with the focus on that portrait.

#include "app/find/FindField.h"
#include "family/Who.h"

#include <QAction>
#include <QPointer>

namespace fg {
class FormWindow;
}

namespace fg::app {

class FindAction : public QAction {
public:
    explicit FindAction(FormWindow& window);

    // The field, once it has been opened; else null.
    FindField* field() const { return field_; }

private:
    void openField();
    void show(family::Who who);

    FormWindow& window_;
    QPointer<FindField> field_;
};

} // namespace fg::app
