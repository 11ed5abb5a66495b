// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/model/Scene.h"

namespace fg {

// Once indexNames() has run, this is one hash lookup, and before that it is a scan in control
// order. Both give the first control of a name, because the table keeps only a name's first
// position.
const SceneRecord* Scene::find(const QString& name) const {
    if (!byName_.isEmpty()) {
        const auto found = byName_.constFind(name);
        return found == byName_.cend() ? nullptr : &controls[*found];
    }
    for (const auto& control : controls)
        if (control.name == name)
            return &control;
    return nullptr;
}

// The table is rebuilt from nothing. Positions in it go stale if controls change afterwards, so it
// must be rebuilt after any such change.
void Scene::indexNames() {
    byName_.clear();
    byName_.reserve(qsizetype(controls.size()));
    for (std::size_t i = 0; i < controls.size(); ++i)
        if (!byName_.contains(controls[i].name))
            byName_.insert(controls[i].name, i);
}

} // namespace fg
