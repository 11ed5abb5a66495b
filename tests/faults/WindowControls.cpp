// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowControls.h"

#include "scene/runtime/FormInstance.h"
#include "tests/support/GuiTest.h"

#include <stdexcept>

namespace fg::test {
namespace {

// Lines that no handler writes, so that a Clear that did not happen shows.
const QStringList kEarlierLines = {QStringLiteral("(Zeile davor 1)"),
                                   QStringLiteral("(Zeile davor 2)")};

// Renders lines for a failure message: an empty list as [], and the two lines a and b as ["a",
// "b"].
QString quoted(const QStringList& lines) {
    return lines.isEmpty() ? QStringLiteral("[]")
                           : QStringLiteral("[\"%1\"]").arg(lines.join(QStringLiteral("\", \"")));
}

} // namespace

// Takes every control except the window, in scene order. A control's position here is its index in
// WindowState.visible, and widgets_ runs in parallel to records_. Throws when List1 is missing or
// is not the window's info list.
WindowControls::WindowControls(FormWindow& window)
    : window_(window), list_(window.record(QStringLiteral("List1"))) {
    for (const SceneRecord& r : window.scene().controls) {
        if (r.kind == ControlKind::Window)
            continue;
        index_.insert(r.name, int(records_.size()));
        records_.push_back(&r);
        widgets_.push_back(window.widgetOf(r.name));
    }
    if (!list_ || !window.infoList(*list_))
        throw std::logic_error("a window without its info list List1");
}

// Throws for a name the scene lacks, so a model that names an unknown control fails the test
// instead of indexing out of range.
int WindowControls::indexOf(const QString& control) const {
    const auto found = index_.find(control);
    if (found == index_.end())
        throw std::invalid_argument("no control " + control.toStdString());
    return *found;
}

WindowState WindowControls::read() const {
    WindowState state;
    state.visible.reserve(records_.size());
    // isHidden reads the control's own flag, so a portrait inside a hidden one still reads as
    // shown when its own flag is set. Lines have no widget and read whether the window draws them.
    for (std::size_t i = 0; i < records_.size(); ++i)
        state.visible.push_back(widgets_[i] ? !widgets_[i]->isHidden()
                                            : window_.isLineDrawn(*records_[i]));
    state.list = listLines(window_);
    return state;
}

// Starts from the instance's current state, so whatever this state does not cover is kept, and
// restores it in one piece without running any handler. state.visible needs one entry per control.
void WindowControls::write(const WindowState& state) const {
    FormInstance& instance = *window_.instance();
    FormState written = instance.state();
    for (std::size_t i = 0; i < records_.size(); ++i)
        written.setVisible(*records_[i], state.visible[i] != 0);
    written.clear(*list_);
    for (const QString& line : state.list)
        written.addItem(*list_, line);
    instance.restoreState(written);
}

WindowState WindowControls::after(WindowState state, std::span<const Step> steps,
                                  const QStringList& texts) const {
    for (const Step& step : steps) {
        switch (step.operation) {
        case Operation::Visible:
            state.visible[std::size_t(indexOf(step.control))] = step.visible;
            break;
        case Operation::Clear:
            state.list.clear();
            break;
        case Operation::AddItem:
            // QStringList::value gives an empty line for an index outside texts, not an
            // out-of-range read.
            state.list.append(texts.value(step.text));
            break;
        case Operation::Show: // acts on another window
            break;
        }
    }
    return state;
}

WindowState WindowControls::startFor(const WindowState& base, const HandlerModel& handler) const {
    WindowState start = base;
    std::vector<bool> written(records_.size());
    for (const Step& step : handler.steps) {
        if (step.operation != Operation::Visible)
            continue;
        const auto i = std::size_t(indexOf(step.control));
        // Only the first Visible write to a control sets its start. With Visible false and then
        // Visible true on List1, the list starts shown, so the first write changes it.
        if (!written[i])
            start.visible[i] = !step.visible;
        written[i] = true;
    }
    start.list = kEarlierLines;
    return start;
}

::testing::AssertionResult WindowControls::matches(const WindowState& actual,
                                                   const WindowState& expected) const {
    if (actual == expected)
        return ::testing::AssertionSuccess();
    auto failure = ::testing::AssertionFailure();
    // With 11 differing controls, 8 are named and the message adds "and 3 more controls".
    constexpr int kNamed = 8; // the first few are enough to see the fault
    int differing = 0;
    for (std::size_t i = 0; i < records_.size(); ++i)
        if (actual.visible[i] != expected.visible[i] && ++differing <= kNamed)
            failure << records_[i]->name.toStdString() << (actual.visible[i] ? " shown" : " hidden")
                    << ", expected " << (expected.visible[i] ? "shown" : "hidden") << "; ";
    if (differing > kNamed)
        failure << "and " << differing - kNamed << " more controls; ";
    if (actual.list != expected.list)
        failure << "List1 holds " << quoted(actual.list).toStdString() << ", expected "
                << quoted(expected.list).toStdString();
    return failure;
}

} // namespace fg::test
