// SPDX-License-Identifier: GPL-3.0-or-later
#include "HandlerModel.h"

#include <algorithm>

namespace fg::test {

// For Show the control field holds the window class and is returned as it is. Otherwise the
// control's name decides: "Picture11" gives PictureBox, "Line2" gives Line, and anything else,
// such as "List1", gives ListBox.
QString Step::interfaceName() const {
    if (operation == Operation::Show)
        return control;
    if (control.startsWith(QLatin1String("Picture")))
        return QStringLiteral("PictureBox");
    if (control.startsWith(QLatin1String("Line")))
        return QStringLiteral("Line");
    return QStringLiteral("ListBox");
}

QString Step::operationName() const {
    switch (operation) {
    case Operation::Visible:
        return QStringLiteral("Visible");
    case Operation::Clear:
        return QStringLiteral("Clear");
    case Operation::AddItem:
        return QStringLiteral("AddItem");
    case Operation::Show:
        return QStringLiteral("Show");
    }
    return {};
}

// Writes a step as, for example, "Visible = false on Picture11 in picloesch" or "AddItem of text 0
// on List1", where the number is the text's index, not the line itself.
void PrintTo(const Step& step, std::ostream* out) {
    *out << step.operationName().toStdString();
    if (step.operation == Operation::Visible)
        *out << " = " << (step.visible ? "true" : "false");
    if (step.operation == Operation::AddItem)
        *out << " of text " << step.text;
    *out << " on " << step.control.toStdString();
    if (!step.method.isEmpty())
        *out << " in " << step.method.toStdString();
}

int HandlerModel::texts() const {
    // Counts the AddItem steps by projecting each step onto its operation.
    return int(std::ranges::count(steps, Operation::AddItem, &Step::operation));
}

// With prefix "Picture" and numbers {3, 5}, appends a Visible step on Picture3, then one on
// Picture5, both with the same value and method.
void appendVisible(std::vector<Step>& steps, const char* prefix, std::span<const int> numbers,
                   bool visible, const QString& method) {
    for (const int number : numbers)
        steps.push_back(
            Step::visibleOn(QLatin1String(prefix) + QString::number(number), visible, method));
}

} // namespace fg::test
