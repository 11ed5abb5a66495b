// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the window tests share: real input through the windows' own input path (QTest's
// QWindow overloads, which respect modality and send a double-click as press, release,
// double-click, release), grabbing what a window shows, and a runtime whose error reports
// are captured instead of shown.

#include "scene/widgets/FormWindow.h"
#include "scene/widgets/WidgetRuntime.h"

#include <QImage>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace fg::test {

// Input at a position in the window's client area, in pixels.
void click(QWidget& window, QPoint position);
void doubleClick(QWidget& window, QPoint position);
void press(QWidget& window, QPoint position);
void release(QWidget& window, QPoint position);
void moveTo(QWidget& window, QPoint position, Qt::MouseButtons buttons = Qt::NoButton,
            Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// A key, as the keyboard sends it to the window that has the keyboard's focus.
void key(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Makes the window the active one, as the user's click on its frame does.
void activate(QWidget& window);

// The window manager's close request for a window, delivered at once rather than through the
// event loop, so that what the test does next stands in the same batch of events.
void closeAsTheUserDoes(QWidget& window);

// Lets the event loop deliver what is pending.
void processEvents();

// What the window shows, at one pixel per image pixel, client area only.
QImage grab(QWidget& window);

// The name of the control whose widget this is, as the scene names it; empty for none.
QString controlOf(const FormWindow& window, const QWidget* widget);

// The centre of a control in the client area of its window, in pixels.
QPoint centreOf(const FormWindow& window, const QString& control);

// What the screen shows, read off the widgets, never off the runtime's state: whether a
// control shows (a portrait's or list's widget, or a line as the window draws it, inside a
// container that shows), the names of the controls of one kind that show, in control order,
// and the lines of an info list's widget.
bool shows(const FormWindow& window, const QString& control);
QStringList visibleNames(const FormWindow& window, ControlKind kind);
QStringList listLines(const FormWindow& window, const QString& list = QStringLiteral("List1"));

// Waits until a window's first frame is out and what it prepares after it (icon, pictures,
// fonts) is ready.
void waitUntilReady(const FormWindow& window);

// Runs `during` once the next modal window is showing, from inside its event loop; fails the
// test and closes the windows when none shows within 3 seconds.
void whenModalShows(std::function<void(QWidget& modal)> during);

// A runtime for one test: error reports are collected, fault injection is off at the start
// and the end, and no counted reference may be outstanding at the end.
class RuntimeTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Makes the runtime for a project, with its windows as the program makes them, and opens
    // its startup window.
    FormWindow& start(ProjectDescription project);

    std::unique_ptr<WidgetRuntime> runtime;
    std::vector<Failure> reports;
    // What the windows get beside the mouse; a test may add to it before start().
    std::vector<WidgetRuntime::Extension> extensions;
};

} // namespace fg::test
