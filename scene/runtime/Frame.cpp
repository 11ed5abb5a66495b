// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/runtime/Frame.h"

namespace fg {

void Frame::setVisible(const QString& control, bool visible) {
    // The slot lives only to the end of this method, so it is released both on return and when
    // checkStatus throws.
    ControlRef slot = self_->control(control);
    checkStatus(slot.setVisible(visible), slot.interfaceName(), QStringLiteral("Visible"));
}

void Frame::clear(const QString& list) {
    ControlRef slot = self_->control(list);
    checkStatus(slot.clear(), slot.interfaceName(), QStringLiteral("Clear"));
}

void Frame::addItem(const QString& list, const QString& text) {
    ControlRef slot = self_->control(list);
    checkStatus(slot.addItem(text), slot.interfaceName(), QStringLiteral("AddItem"));
}

void Frame::call(Status (*method)(FormInstance&), const QString& methodName) {
    // A failure is named after the window's class and the given method name.
    checkStatus(method(*self_), self_->windowClass().name, methodName);
}

void Frame::showModal(FormInstance& window) {
    // Modal show: a failure is named after the shown window's class, not the handler's window.
    checkStatus(window.show(1), window.windowClass().name, QStringLiteral("Show"));
}

} // namespace fg
