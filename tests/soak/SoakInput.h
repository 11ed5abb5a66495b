// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the soak test gives the program its input: through Qt's input path (QTest's QWindow
// overloads, as the window tests do), or through the X server with XTEST, as a user's mouse
// and keys reach the program on X11. Every call returns once the program has handled what it
// was given, modal windows that it opened included.

#include <QPoint>
#include <QWidget>
#include <memory>

namespace fg::test {

class SoakInput {
public:
    virtual ~SoakInput() = default;

    // The input of FG_SOAK_INPUT: "x" the X server's, on the xcb platform; else Qt's.
    static std::unique_ptr<SoakInput> make();
    static std::unique_ptr<SoakInput> makeQtInput();
    static std::unique_ptr<SoakInput> makeXTestInput();
    virtual const char* name() const = 0;

    // The left button at a point of a window's client area, in pixels.
    virtual void click(QWidget& window, QPoint at) = 0;
    virtual void doubleClick(QWidget& window, QPoint at) = 0;
    virtual void press(QWidget& window, QPoint at) = 0;
    virtual void release(QWidget& window, QPoint at) = 0;
    // The pointer onto a point, the modifier keys given held.
    virtual void move(QWidget& window, QPoint at, Qt::KeyboardModifiers held) = 0;
    // The keyboard to a window, as a window manager gives it to the window the user chose:
    // the window becomes the active one.
    virtual void giveKeyboard(QWidget& window) = 0;
    // A key with its modifiers, to the window that has the keyboard.
    virtual void key(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers) = 0;
    // The mouse's back or forward button, pressed and released at a point.
    virtual void sideButton(QWidget& window, QPoint at, Qt::MouseButton button) = 0;
    // Whether two presses at one place make a double-click by the time between them, as on
    // the X server; Qt's input path spaces its clicks so that they never do.
    virtual bool timesDoubleClicks() const = 0;
    // A finger's tap, where there is a touch screen.
    virtual bool canTap() const = 0;
    virtual void tap(QWidget& window, QPoint at) = 0;
    // The user's close of a window, as a window manager passes it on.
    virtual void close(QWidget& window) = 0;
};

} // namespace fg::test
