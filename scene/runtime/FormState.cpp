// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/runtime/FormState.h"

#include <algorithm>

namespace fg {

FormState::FormState(const Scene& scene) {
    // One Visible flag is pushed per control in scene order, so the lookups at index - 1 rely on
    // each control's index being its 1-based position in scene.controls.
    visible_.reserve(scene.controls.size());
    for (const SceneRecord& control : scene.controls) {
        visible_.push_back(control.visible);
        // Only info lists get a line list, keyed by their control index; every other control has
        // no entry.
        if (control.kind == ControlKind::InfoList)
            lists_.emplace_back(control.index, QStringList());
    }
}

bool FormState::isVisible(const SceneRecord& control) const {
    return visible_[std::size_t(control.index - 1)];
}

void FormState::setVisible(const SceneRecord& control, bool visible) {
    visible_[std::size_t(control.index - 1)] = visible;
}

const QStringList& FormState::lines(const SceneRecord& list) const {
    // A static empty list lets a reference be returned for a control that is not an info list.
    static const QStringList none;
    const auto found = std::ranges::find(lists_, list.index, &std::pair<int, QStringList>::first);
    return found == lists_.end() ? none : found->second;
}

void FormState::clear(const SceneRecord& list) {
    if (QStringList* lines = linesOf(list))
        lines->clear();
}

void FormState::addItem(const SceneRecord& list, const QString& text) {
    if (QStringList* lines = linesOf(list))
        lines->append(text);
}

// Null for any control without an entry, so clear and addItem do nothing on controls that are not
// info lists.
QStringList* FormState::linesOf(const SceneRecord& list) {
    const auto found = std::ranges::find(lists_, list.index, &std::pair<int, QStringList>::first);
    return found == lists_.end() ? nullptr : &found->second;
}

} // namespace fg
