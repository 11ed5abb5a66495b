// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the handlers have made of a loaded window's controls: each control's Visible flag and
// each info list's lines. The runtime keeps it and the window's view shows it on the screen.
// A copy is a snapshot of what the window shows.

#include "scene/model/Scene.h"

#include <QStringList>
#include <utility>
#include <vector>

namespace fg {

class FormState {
public:
    // A window's state as it is loaded: every control as its scene stores it, lists empty.
    explicit FormState(const Scene& scene);

    bool isVisible(const SceneRecord& control) const;
    void setVisible(const SceneRecord& control, bool visible);

    // The lines of an info list; none for any other control.
    const QStringList& lines(const SceneRecord& list) const;
    void clear(const SceneRecord& list);
    void addItem(const SceneRecord& list, const QString& text);

    friend bool operator==(const FormState&, const FormState&) = default;

private:
    QStringList* linesOf(const SceneRecord& list);

    std::vector<bool> visible_;                      // by control index - 1
    std::vector<std::pair<int, QStringList>> lists_; // each info list's lines, by its index
};

} // namespace fg
