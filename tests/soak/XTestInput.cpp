// SPDX-License-Identifier: GPL-3.0-or-later
// The soak's input through the X server: XTEST makes the server generate the pointer, button
// and key events a user's devices would, and the program receives them as any X client does.
// After each input the program is sent a marker message through the same server; once the
// program has handled the marker, it has handled every event the input caused before it.
#include "SoakInput.h"
#include "tests/support/GuiTest.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>
#include <cstdlib>
#include <cstring>
#include <map>
#include <stdexcept>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

namespace fg::test {
namespace {

// X keysyms of the keys the soak uses.
std::uint32_t keysymOf(Qt::Key key) {
    switch (key) {
    case Qt::Key_Tab:
        return 0xff09;
    case Qt::Key_Space:
        return 0x0020;
    case Qt::Key_Return:
        return 0xff0d;
    case Qt::Key_Escape:
        return 0xff1b;
    case Qt::Key_Backspace:
        return 0xff08;
    case Qt::Key_Left:
        return 0xff51;
    case Qt::Key_Right:
        return 0xff53;
    case Qt::Key_Shift:
        return 0xffe1;
    case Qt::Key_Control:
        return 0xffe3;
    case Qt::Key_Alt:
        return 0xffe9;
    default:
        throw std::invalid_argument("a key the soak does not send");
    }
}

class XTestInput : public SoakInput, public QAbstractNativeEventFilter {
public:
    XTestInput() {
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        if (!x11)
            throw std::runtime_error("XTEST input needs the xcb platform");
        connection_ = x11->connection();
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        marker_ = atom("FG_SOAK_MARKER");
        deleteWindow_ = atom("WM_DELETE_WINDOW");
        protocols_ = atom("WM_PROTOCOLS");
        readKeyboardMapping();
        // The markers go to a window of the program's own that is never shown.
        markerWindow_.create();
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~XTestInput() override { QCoreApplication::instance()->removeNativeEventFilter(this); }

    const char* name() const override { return "the X server's input (XTEST)"; }

    void click(QWidget& window, QPoint at) override {
        pointerTo(window, at);
        buttonStroke(1);
        settle();
    }
    void doubleClick(QWidget& window, QPoint at) override {
        pointerTo(window, at);
        buttonStroke(1);
        buttonStroke(1);
        settle();
    }
    void press(QWidget& window, QPoint at) override {
        pointerTo(window, at);
        fake(XCB_BUTTON_PRESS, 1);
        settle();
    }
    void release(QWidget& window, QPoint at) override {
        pointerTo(window, at);
        fake(XCB_BUTTON_RELEASE, 1);
        settle();
    }
    void move(QWidget& window, QPoint at, Qt::KeyboardModifiers held) override {
        withModifiers(held, [&] { pointerTo(window, at); });
        settle();
    }
    void giveKeyboard(QWidget& window) override {
        xcb_set_input_focus(connection_, XCB_INPUT_FOCUS_POINTER_ROOT, xcb_window_t(window.winId()),
                            XCB_CURRENT_TIME);
        settle();
    }
    void key(QWidget&, Qt::Key key, Qt::KeyboardModifiers modifiers) override {
        withModifiers(modifiers, [&] {
            fake(XCB_KEY_PRESS, keycodeOf(key));
            fake(XCB_KEY_RELEASE, keycodeOf(key));
        });
        settle();
    }
    void sideButton(QWidget& window, QPoint at, Qt::MouseButton button) override {
        pointerTo(window, at);
        buttonStroke(button == Qt::BackButton ? 8 : 9);
        settle();
    }
    bool timesDoubleClicks() const override { return true; }
    bool canTap() const override { return false; }
    void tap(QWidget&, QPoint) override { throw std::logic_error("no touch screen on X"); }
    void close(QWidget& window) override {
        // As a window manager's close box: WM_DELETE_WINDOW to the window.
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = xcb_window_t(window.winId());
        message.type = protocols_;
        message.data.data32[0] = deleteWindow_;
        message.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(connection_, 0, message.window, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char*>(&message));
        settle();
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
            return false;
        const auto* client = reinterpret_cast<const xcb_client_message_event_t*>(event);
        if (client->type != marker_)
            return false;
        handled_ = std::max(handled_, client->data.data32[0]);
        return true;
    }

private:
    xcb_atom_t atom(const char* name) {
        const auto cookie = xcb_intern_atom(connection_, 0, std::uint16_t(std::strlen(name)), name);
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection_, cookie, nullptr);
        if (!reply)
            throw std::runtime_error("no X atom");
        const xcb_atom_t result = reply->atom;
        std::free(reply);
        return result;
    }

    void readKeyboardMapping() {
        const xcb_setup_t* setup = xcb_get_setup(connection_);
        const auto cookie =
            xcb_get_keyboard_mapping(connection_, setup->min_keycode,
                                     std::uint8_t(setup->max_keycode - setup->min_keycode + 1));
        xcb_get_keyboard_mapping_reply_t* reply =
            xcb_get_keyboard_mapping_reply(connection_, cookie, nullptr);
        if (!reply)
            throw std::runtime_error("no keyboard mapping");
        const xcb_keysym_t* keysyms = xcb_get_keyboard_mapping_keysyms(reply);
        const int perKeycode = reply->keysyms_per_keycode;
        const int count = xcb_get_keyboard_mapping_keysyms_length(reply) / perKeycode;
        for (int i = count - 1; i >= 0; --i) // the lowest keycode of a keysym wins
            keycodes_[keysyms[i * perKeycode]] = std::uint8_t(setup->min_keycode + i);
        std::free(reply);
    }

    std::uint8_t keycodeOf(Qt::Key key) const {
        const auto found = keycodes_.find(keysymOf(key));
        if (found == keycodes_.end())
            throw std::runtime_error("a key the X server's keyboard lacks");
        return found->second;
    }

    void fake(std::uint8_t type, std::uint8_t detail, QPoint at = {}) {
        xcb_test_fake_input(connection_, type, detail, XCB_CURRENT_TIME, root_,
                            std::int16_t(at.x()), std::int16_t(at.y()), 0);
    }

    // The pointer onto a point. The server reports no motion to where the pointer is: a
    // move there goes a pixel aside first, so that it is a move as Qt's input path makes it.
    void pointerTo(QWidget& window, QPoint at) {
        const QPoint global = window.mapToGlobal(at);
        if (global == pointer_)
            fake(XCB_MOTION_NOTIFY, 0, global + QPoint(global.x() > 0 ? -1 : 1, 0));
        fake(XCB_MOTION_NOTIFY, 0, global);
        pointer_ = global;
    }

    void buttonStroke(std::uint8_t button) {
        fake(XCB_BUTTON_PRESS, button);
        fake(XCB_BUTTON_RELEASE, button);
    }

    template <typename Body> void withModifiers(Qt::KeyboardModifiers modifiers, Body body) {
        std::vector<std::uint8_t> held;
        for (const auto& [modifier, key] : {std::pair{Qt::ShiftModifier, Qt::Key_Shift},
                                            std::pair{Qt::ControlModifier, Qt::Key_Control},
                                            std::pair{Qt::AltModifier, Qt::Key_Alt}})
            if (modifiers.testFlag(modifier))
                held.push_back(keycodeOf(key));
        for (const std::uint8_t keycode : held)
            fake(XCB_KEY_PRESS, keycode);
        body();
        for (auto keycode = held.rbegin(); keycode != held.rend(); ++keycode)
            fake(XCB_KEY_RELEASE, *keycode);
    }

    // Sends the marker after the input and handles events until it has come back.
    void settle() {
        const std::uint32_t marker = ++sent_;
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = xcb_window_t(markerWindow_.winId());
        message.type = marker_;
        message.data.data32[0] = marker;
        xcb_send_event(connection_, 0, message.window, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char*>(&message));
        xcb_flush(connection_);
        // A handler that opens a window modally runs its loop inside this one; the marker may
        // come back in there, and is seen here once that window has closed.
        const QDeadlineTimer deadline(10000);
        QTimer wakeUp; // the wait below wakes now and then to look at the time
        wakeUp.start(200);
        while (handled_ < marker) {
            if (deadline.hasExpired())
                qFatal("The program has not handled the soak's input within 10 s.");
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        // What the events that came before the marker queued for delivery.
        processEvents();
    }

    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = 0;
    xcb_atom_t marker_ = 0, deleteWindow_ = 0, protocols_ = 0;
    std::map<std::uint32_t, std::uint8_t> keycodes_; // keysym to keycode
    QWindow markerWindow_;
    QPoint pointer_{-1, -1}; // where the pointer was sent last, on the screen
    std::uint32_t sent_ = 0;
    std::uint32_t handled_ = 0;
};

} // namespace

std::unique_ptr<SoakInput> SoakInput::makeXTestInput() {
    return std::make_unique<XTestInput>();
}

} // namespace fg::test
