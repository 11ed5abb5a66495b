#include "scene/model/Scene.h"

namespace fg {

const SceneRecord* Scene::find(QStringView name) const {
    for (const auto& control : controls)
        if (control.name == name)
            return &control;
    return nullptr;
}

} // namespace fg
