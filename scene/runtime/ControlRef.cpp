// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/runtime/ControlRef.h"

#include "scene/runtime/FaultInjection.h"
#include "scene/runtime/FormInstance.h"

namespace fg {

// Records the window's current load number so that a later reload can be told apart. count_ is
// default-constructed, so it adds one outstanding reference for as long as this ControlRef lives.
ControlRef::ControlRef(FormInstance& form, const SceneRecord& record)
    : form_(&form), load_(form.loadNumber()), record_(&record), name_(record.name),
      kind_(record.kind) {}

Status ControlRef::perform(const QString& operation, bool listOnly,
                           const std::function<void(FormInstance&, const SceneRecord&)>& operate) {
    // The fault check comes first, so an armed fault counts and fires even when the window has
    // been unloaded.
    if (FaultInjection::shouldFail(name(), operation))
        return FaultInjection::failure(interfaceName(), operation);
    // A window that was unloaded and loaded again has a higher load number, and record_ then
    // points into the previous load's scene.
    if (!form_->isLoaded() || form_->loadNumber() != load_)
        return Status::failed(
            {interfaceName(), operation,
             QStringLiteral("%1: das Fenster ist nicht mehr geladen").arg(name())});
    // Clear and AddItem pass listOnly, so on a portrait or a line they fail with a status instead
    // of writing the state.
    if (listOnly && kind_ != ControlKind::InfoList)
        return Status::failed({interfaceName(), operation,
                               QStringLiteral("%1 kennt diese Operation nicht").arg(name())});
    operate(*form_, *record_);
    return Status::ok();
}

Status ControlRef::setVisible(bool visible) {
    return perform(QStringLiteral("Visible"), false,
                   [visible](FormInstance& form, const SceneRecord& control) {
                       form.write([&](FormState& state) { state.setVisible(control, visible); });
                   });
}

Status ControlRef::clear() {
    return perform(QStringLiteral("Clear"), true, [](FormInstance& form, const SceneRecord& list) {
        form.write([&](FormState& state) { state.clear(list); });
    });
}

Status ControlRef::addItem(const QString& text) {
    // text is captured by reference, and the lambda runs inside perform, before addItem returns.
    return perform(QStringLiteral("AddItem"), true,
                   [&text](FormInstance& form, const SceneRecord& list) {
                       form.write([&](FormState& state) { state.addItem(list, text); });
                   });
}

} // namespace fg
