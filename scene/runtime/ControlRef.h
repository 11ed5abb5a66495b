// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A control of a loaded window, for one operation. The reference follows the load of its
// window: once that window is unloaded, every operation fails with a runtime error instead of
// reaching a control that is gone.

#include "scene/model/SceneRecord.h"
#include "scene/runtime/CountedReference.h"
#include "scene/runtime/Status.h"

#include <QString>
#include <functional>

namespace fg {

class FormInstance;

class ControlRef {
public:
    ControlRef(FormInstance& form, const SceneRecord& record);

    QString interfaceName() const { return fg::interfaceName(kind_); }
    const QString& name() const { return name_; }

    Status setVisible(bool visible);     // Visible write: true shows, false hides
    Status clear();                      // Clear on a ListBox
    Status addItem(const QString& text); // AddItem on a ListBox, as the new last line

private:
    // Every operation: an injected fault first, then the check that the window is loaded and
    // that the control has the operation.
    Status perform(const QString& operation, bool listOnly,
                   const std::function<void(FormInstance&, const SceneRecord&)>& operate);

    FormInstance* form_;
    int load_;                  // which load of the window the control belongs to
    const SceneRecord* record_; // inside the scene of that load: valid while it lasts
    QString name_;
    ControlKind kind_;
    CountedReference count_;
};

} // namespace fg
