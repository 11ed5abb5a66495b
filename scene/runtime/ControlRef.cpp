#include "scene/runtime/ControlRef.h"

#include "scene/runtime/FaultInjection.h"
#include "scene/widgets/FormWindow.h"
#include "scene/widgets/InfoList.h"

namespace fg {
ControlRef::ControlRef(FormWindow& window, const SceneRecord& record)
    : window_(&window), record_(&record), name_(record.name), kind_(record.kind) {}

Status ControlRef::perform(const QString& operation,
                           const std::function<Status(FormWindow&)>& operate) {
    if (FaultInjection::shouldFail(name(), operation))
        return FaultInjection::failure(interfaceName(), operation);
    if (!window_ || !window_->isLoaded())
        return Status::failed(
            {interfaceName(), operation,
             QStringLiteral("%1: das Fenster ist nicht mehr geladen").arg(name())});
    return operate(*window_);
}

Status ControlRef::setVisible(bool visible) {
    return perform(QStringLiteral("Visible"), [&](FormWindow& window) {
        window.setControlVisible(*record_, visible);
        return Status::ok();
    });
}

Status ControlRef::clear() {
    return onList(QStringLiteral("Clear"), [](InfoList& list) { list.clear(); });
}

Status ControlRef::addItem(const QString& text) {
    return onList(QStringLiteral("AddItem"), [&](InfoList& list) { list.addItem(text); });
}

Status ControlRef::onList(const QString& operation, const std::function<void(InfoList&)>& operate) {
    return perform(operation, [&](FormWindow& window) {
        InfoList* list = window.infoList(*record_);
        if (!list)
            return Status::failed({interfaceName(), operation,
                                   QStringLiteral("%1 kennt diese Operation nicht").arg(name())});
        operate(*list);
        return Status::ok();
    });
}

} // namespace fg
