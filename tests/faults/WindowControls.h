// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the handlers of one loaded window act on: every control's own Visible flag (a
// portrait inside a hidden one keeps its flag) and the lines of the info list List1. Reads
// it off the window's widgets and writes it as the window's state, without any handler, and
// works out what a series of operations makes of it.

#include "HandlerModel.h"
#include "scene/widgets/FormWindow.h"

#include <QHash>
#include <gtest/gtest.h>
#include <vector>

namespace fg::test {

struct WindowState {
    std::vector<char> visible; // by control, in control order
    QStringList list;

    friend bool operator==(const WindowState&, const WindowState&) = default;
};

class WindowControls {
public:
    explicit WindowControls(FormWindow& window);

    WindowState read() const;
    void write(const WindowState& state) const;

    // The state that the steps leave, `texts` being the lines that AddItem writes.
    WindowState after(WindowState state, std::span<const Step> steps,
                      const QStringList& texts) const;

    // A start for a handler in which each of its operations shows: every control that it
    // writes Visible to starts at the other value, the list holds lines of its own, and
    // the rest is as in `base`.
    WindowState startFor(const WindowState& base, const HandlerModel& handler) const;

    // Equality, with the controls that differ named.
    ::testing::AssertionResult matches(const WindowState& actual,
                                       const WindowState& expected) const;

private:
    int indexOf(const QString& control) const;

    FormWindow& window_;
    std::vector<const SceneRecord*> records_;
    std::vector<QWidget*> widgets_; // null for lines, which the window draws or not
    QHash<QString, int> index_;
    const SceneRecord* list_;
};

} // namespace fg::test
