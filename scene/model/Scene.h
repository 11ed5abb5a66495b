// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A scene as the program holds it after decoding its stored form: the window and its
// controls in control order, every property set, absent ones at their kind's default.

#include "scene/model/SceneRecord.h"

#include <QHash>
#include <QString>
#include <QStringView>
#include <vector>

namespace fg {

struct Scene {
    SceneRecord window;
    std::vector<SceneRecord> controls; // in control order; controls[i].index == i + 1

    // The control of that name, the first in control order where two share it; null for none.
    const SceneRecord* find(const QString& name) const;
    const SceneRecord* find(QStringView name) const { return find(name.toString()); }

    // Makes find() look names up in a table, once the controls are complete: every operation
    // of a handler finds its control by name, and a gallery click names some 180 of them.
    void indexNames();

private:
    QHash<QString, std::size_t> byName_; // position in controls
};

} // namespace fg
