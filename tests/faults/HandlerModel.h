// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A handler written as data: the status-returning operations it performs, in order, each
// with its control and value. Operations of picloesch and lineloesch appear in place of
// the call, marked with the method, since their failure is the call's failure.

#include "scene/runtime/FormsRuntime.h"

#include <QString>
#include <QStringList>
#include <ostream>
#include <span>
#include <vector>

namespace fg::test {

enum class Operation { Visible, Clear, AddItem, Show };

struct Step {
    QString control; // "Picture11", "Line2", "List1"; for Show the window class shown
    Operation operation;
    bool visible = false; // the value that Visible writes
    int text = -1;        // AddItem: which of the handler's texts, 0 the first it writes
    QString method;       // "picloesch" or "lineloesch" when the method performs it

    static Step visibleOn(const QString& control, bool visible, const QString& method = {}) {
        return {control, Operation::Visible, visible, -1, method};
    }
    static Step clearOn(const QString& list, const QString& method = {}) {
        return {list, Operation::Clear, false, -1, method};
    }
    static Step addItemOn(const QString& list, int text) {
        return {list, Operation::AddItem, false, text, {}};
    }
    static Step showOf(const QString& window) { return {window, Operation::Show, false, -1, {}}; }

    // The interface that the runtime error names for the operation itself.
    QString interfaceName() const;
    QString operationName() const;
};
void PrintTo(const Step& step, std::ostream* out);

struct HandlerModel {
    QString window;  // the window class, "Form1"
    QString control; // "Form" for the window itself
    Event event;
    QString name; // "Picture20_Click"
    std::vector<Step> steps;

    int texts() const; // how many lines it adds
};

// "Picture" and numbers: Visible = `visible` on each of them, in the order given.
void appendVisible(std::vector<Step>& steps, const char* prefix, std::span<const int> numbers,
                   bool visible, const QString& method = {});

} // namespace fg::test
