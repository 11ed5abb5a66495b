#pragma once
// A scene as the program holds it after decoding its stored form: the window and its
// controls in control order, every property set, absent ones at their kind's default.

#include "scene/model/SceneRecord.h"

#include <QStringView>
#include <vector>

namespace fg {

struct Scene {
    SceneRecord window;
    std::vector<SceneRecord> controls; // in control order; controls[i].index == i + 1

    const SceneRecord* find(QStringView name) const;
};

} // namespace fg
