#pragma once

#include "scene/model/Scene.h"
#include "scene/runtime/CountedReference.h"
#include "scene/runtime/Status.h"

#include <QPointer>
#include <QString>
#include <functional>

namespace fg {

class FormWindow;
class InfoList;

// A control of a loaded window, for one operation. The reference follows its window: once
// that window is unloaded, every operation fails with a runtime error instead of reaching a
// control that is gone.
class ControlRef {
public:
    ControlRef(FormWindow& window, const SceneRecord& record);

    QString interfaceName() const { return fg::interfaceName(kind_); }
    const QString& name() const { return name_; }

    Status setVisible(bool visible);     // Visible write: true shows, false hides
    Status clear();                      // Clear on a ListBox
    Status addItem(const QString& text); // AddItem on a ListBox, as the new last line

private:
    // Every operation: an injected fault first, then the check that the window is loaded.
    Status perform(const QString& operation, const std::function<Status(FormWindow&)>& operate);
    Status onList(const QString& operation, const std::function<void(InfoList&)>& operate);

    QPointer<FormWindow> window_;
    const SceneRecord* record_; // inside the window's scene: valid while window_ is loaded
    QString name_;
    ControlKind kind_;
    CountedReference count_;
};

} // namespace fg
