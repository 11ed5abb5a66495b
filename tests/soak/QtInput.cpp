// SPDX-License-Identifier: GPL-3.0-or-later
// The soak's input through Qt's own input path.
#include "SoakInput.h"
#include "tests/support/GuiTest.h"

#include <QPointingDevice>
#include <QTest>

namespace fg::test {
namespace {

// Mouse presses go through the GUI-test helpers, while keys, side buttons and taps go through
// QTest on the widget's QWindow. Each call processes the pending events before it returns.
class QtInput : public SoakInput {
public:
    const char* name() const override { return "Qt's input path"; }

    void click(QWidget& window, QPoint at) override { test::click(window, at); }
    void doubleClick(QWidget& window, QPoint at) override { test::doubleClick(window, at); }
    void press(QWidget& window, QPoint at) override { test::press(window, at); }
    void release(QWidget& window, QPoint at) override { test::release(window, at); }
    void move(QWidget& window, QPoint at, Qt::KeyboardModifiers held) override {
        moveTo(window, at, Qt::NoButton, held);
    }
    // If the window is not yet active, activating it and then processing events lets the
    // activation land before the next key is sent.
    void giveKeyboard(QWidget& window) override {
        if (window.isActiveWindow())
            return;
        window.activateWindow();
        processEvents();
    }
    void key(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers) override {
        QTest::keyClick(window.windowHandle(), key, modifiers);
        processEvents();
    }
    void sideButton(QWidget& window, QPoint at, Qt::MouseButton button) override {
        QTest::mouseClick(window.windowHandle(), button, Qt::NoModifier, at);
        processEvents();
    }
    bool timesDoubleClicks() const override { return false; }
    bool canTap() const override { return true; }
    void tap(QWidget& window, QPoint at) override {
        // The static makes a single touch device, created on the first tap and reused for every
        // later tap.
        static QPointingDevice* const touchScreen =
            QTest::createTouchDevice(QInputDevice::DeviceType::TouchScreen);
        QWindow* handle = window.windowHandle();
        // Touch point 0 is pressed and released at the same place, as two separate touch events.
        QTest::touchEvent(handle, touchScreen).press(0, at, handle);
        QTest::touchEvent(handle, touchScreen).release(0, at, handle);
        processEvents();
    }
    void close(QWidget& window) override { closeAsTheUserDoes(window); }
};

} // namespace

std::unique_ptr<SoakInput> SoakInput::makeQtInput() {
    return std::make_unique<QtInput>();
}

} // namespace fg::test
