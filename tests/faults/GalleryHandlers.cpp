// SPDX-License-Identifier: GPL-3.0-or-later
#include "GalleryHandlers.h"

#include "tests/gallery/ExpectedClicks.h"

#include <QStringList>
#include <stdexcept>
#include <string>

namespace fg::test {
namespace {

// Every portrait that reacts to a click, by number, with its steps in the order they run.
// clang-format off
const ClickStepText kClickSteps[] = {
    { 1, "hide all; name; P 11, 12, 1, 3, 5, 6, 8; L 2, 15, 16, 17, 18, 21, 3, 10, 31, 1, 19, 20, 113, 114"},
    { 2, "clear; name"},
    { 3, "hide all; name; P 3, 4, 32, 8, 1, 52; L 4, 5, 6, 1, 2, 3, 10, 54, 55, 56, 99, 100"},
    { 4, "hide all; name; P 3, 2, 4; L 4, 5, 6, 7"},
    { 5, "hide all; name; P 5, 30, 1, 16, 15, 13, 14; L 48, 49, 50, 20, 21, 26, 27, 28, 29, 22, 23, 24, 25, 106, 113"},
    { 6, "hide all; name; L 19, 11, 31, 51, 52, 53, 73, 74, 75, 76, 79, 80, 81, 82, 114; P 6, 7, 42, 43, 41, 31, 1, 44, 45"},
    { 7, "clear; name"},
    { 8, "hide all; name; P 1, 3, 8, 9, 10; L 1, 2, 3, 10, 9, 12, 13, 14"},
    { 9, "hide all; name; P 8, 9, 10, 26, 27; L 86, 85, 84, 83, 12, 13, 9, 14"},
    {10, "hide all; name; P 28, 29, 8, 9, 10; L 87, 88, 89, 90, 12, 13, 9, 14"},
    {11, "hide all; name; L 15, 16, 17, 18, 30, 40, 41, 42, 43; P 11, 12, 1, 17, 22, 23"},
    {12, "hide all; name; L 15, 16, 17, 18, 30, 45, 46, 47, 44, 91, 92; P 11, 12, 1, 17, 46, 24, 25"},
    {13, "hide all; name; P 13; L 109, 110, 111; P 55, 5, 30; L 22, 23, 49, 50, 25, 48"},
    {14, "hide all; name; P 14, 53, 54, 5, 56, 30; L 101, 102, 112, 104, 105, 106, 49, 50, 25, 24, 48"},
    {15, "hide all; name; P 5, 15, 16, 20, 21; L 26, 27, 28, 29, 36, 37, 38, 39"},
    {16, "hide all; name; P 5, 15, 16, 18, 19; L 32, 33, 34, 35, 26, 27, 28, 29"},
    {17, "hide all; name; P 17, 33, 34, 11, 12; L 57, 58, 59, 60, 15, 16, 17, 30"},
    {18, "hide all; P 19, 18, 16; L 32, 33, 34, 35; name"},
    {19, "hide all; P 19, 18, 16; L 32, 33, 34, 35; name"},
    {20, "hide all; name; P 15, 20, 21; L 36, 37, 38, 39"},
    {21, "hide all; name; P 15, 20, 21; L 36, 37, 38, 39"},
    {22, "hide all; name; L 40, 41, 42, 43; P 22, 11, 23"},
    {23, "hide all; name; L 40, 41, 42, 43; P 22, 11, 23"},
    {24, "hide all; name; L 45, 46, 47, 44; P 12, 24, 25"},
    {25, "hide all; name; L 45, 46, 47, 44; P 12, 25, 24"},
    {30, "hide all; P 30, 13, 14, 5, 37, 38; L 22, 23, 24, 25, 48, 49, 50, 61, 66, 67, 68, 106"},
    {31, "hide all; P 31, 6, 7; L 51, 52, 53, 11, 73; name"},
    {32, "hide all; name; P 32, 3; L 54, 55, 56"},
    {33, "hide all; name; P 17, 33, 34, 11, 12; L 57, 58, 59, 60, 15, 16, 17, 30"},
    {34, "hide all; name; P 35, 36, 34, 17, 33; L 58, 57, 59, 60, 62, 63, 64, 65"},
    {35, "hide all; name; P 35, 36, 34, 17, 33; L 58, 57, 59, 60, 62, 63, 64, 65"},
    {36, "hide all; name; P 35, 36, 34; L 62, 63, 64, 65"},
    {37, "hide all; P 37, 30, 39, 40; L 61, 66, 48, 50, 69, 70, 71, 72"},
    {38, "hide all; P 38, 30; L 66, 67, 68, 48, 50"},
    {41, "hide all; P 6, 41, 42, 43; L 51, 52; name; L 74, 75, 76"},
    {42, "hide all; name; P 42, 48, 49, 6, 41; L 51, 52, 74, 76, 78, 77, 93, 94"},
    {43, "hide all; name; P 43, 50, 51, 6, 41; L 51, 52, 75, 76, 95, 96, 97, 98"},
    {44, "hide all; name; P 57, 45, 44, 6; L 79, 80, 81, 82, 115, 116, 117"},
    {45, "hide all; name; P 57, 45, 44, 6; L 79, 80, 81, 82, 115, 116, 117"},
    {46, "hide all; name; P 46, 12; L 17, 91, 92"},
    {50, "clear; name"},
    {51, "clear; name"},
    {52, "hide all; P 3, 52; name; L 99, 100, 56, 55"},
    {53, "hide all; name; P 14, 53, 54, 56; L 101, 102, 104, 105, 112"},
    {54, "hide all; name; P 14, 53, 54; L 101, 102, 104, 105"},
    {55, "hide all; L 109; P 13, 55; name"},
    {56, "hide all; name; P 14, 53, 56; L 101, 112, 104, 102"},
    {57, "hide all; name; P 44, 45, 57; L 81, 80, 79, 115, 116, 117"},
};
// clang-format on

// What picloesch and lineloesch hide, in their order: the 57 portraits by number; the
// lines from Line1 to Line117 with Line61 after Line65, and without Line107 and Line108.
struct NumberRange {
    // Both ends count, so {61, 61} gives the single number 61, and a range with first above last
    // gives nothing.
    int first, last;
};
const NumberRange kPicloeschPortraits[] = {{1, 57}};
// Five ranges hiding 60 + 4 + 1 + 41 + 9 = 115 lines; putting {61, 61} after {62, 65} is what
// makes Line61 come after Line65.
const NumberRange kLineloeschLines[] = {{1, 60}, {62, 65}, {61, 61}, {66, 106}, {109, 117}};

const QString kForm1 = QStringLiteral("Form1");
// The name list: every name, clear and hide-all step of the gallery acts on this one control.
const QString kList = QStringLiteral("List1");
const QString kPicloesch = QStringLiteral("picloesch");
const QString kLineloesch = QStringLiteral("lineloesch");

// Flattens the ranges in their given order without sorting, so {{62, 65}, {61, 61}} gives 62, 63,
// 64, 65, 61; that order is the order the hide steps run in.
std::vector<int> numbersOf(std::span<const NumberRange> ranges) {
    std::vector<int> numbers;
    for (const NumberRange& range : ranges)
        for (int n = range.first; n <= range.last; ++n)
            numbers.push_back(n);
    return numbers;
}

void picloesch(std::vector<Step>& steps) {
    // One hide per portrait, 1 to 57, each tagged with picloesch's name so that these steps can be
    // told apart from the click's own steps.
    appendVisible(steps, "Picture", numbersOf(kPicloeschPortraits), false, kPicloesch);
}

void lineloesch(std::vector<Step>& steps) {
    // The list is hidden before it is cleared, and both come before the 115 line hides; with
    // picloesch's 57 steps, a hide all expands to 174 steps.
    steps.push_back(Step::visibleOn(kList, false, kLineloesch));
    steps.push_back(Step::clearOn(kList, kLineloesch));
    appendVisible(steps, "Line", numbersOf(kLineloeschLines), false, kLineloesch);
}

// "P 11, 12, 1" or "L 2, 15": the numbers after the letter.
std::vector<int> numberList(const QString& step) {
    std::vector<int> numbers;
    // mid(2) drops the letter and its space, and items are split on ", " exactly, so "P 11,12"
    // leaves the single item "11,12", which toInt rejects.
    for (const QString& item : step.mid(2).split(QStringLiteral(", "))) {
        bool ok = false;
        numbers.push_back(item.toInt(&ok));
        // A bad item throws rather than being pushed as 0, so a slip in the table stops the run
        // instead of adding a step for Picture0.
        if (!ok)
            throw std::invalid_argument("not a number: " + item.toStdString());
    }
    return numbers;
}

// Expands a click's step text into its operations; the name is the handler's one text.
std::vector<Step> clickOperations(const char* text) {
    std::vector<Step> steps;
    // Parts are split on "; " exactly, and they expand in the order written, which is the order
    // the sweep fails them in.
    for (const QString& step : QString::fromLatin1(text).split(QStringLiteral("; "))) {
        if (step == QLatin1String("hide all")) {
            picloesch(steps);
            lineloesch(steps);
        } else if (step == QLatin1String("name")) {
            // A name shows the list first and then adds its one item.
            steps.push_back(Step::visibleOn(kList, true));
            steps.push_back(Step::addItemOn(kList, 0));
        } else if (step == QLatin1String("clear")) {
            steps.push_back(Step::clearOn(kList));
        } else if (step.startsWith(QLatin1String("P "))) {
            appendVisible(steps, "Picture", numberList(step), true);
        } else if (step.startsWith(QLatin1String("L "))) {
            appendVisible(steps, "Line", numberList(step), true);
        } else {
            // Any other text throws, so a misspelt step can never be left out without notice.
            throw std::invalid_argument("unknown step: " + step.toStdString());
        }
    }
    return steps;
}

} // namespace

std::span<const ClickStepText> clickStepTexts() {
    // The span views the static table, so it stays valid for the whole run.
    return kClickSteps;
}

ClickStepSummary summarise(const char* steps) {
    ClickStepSummary summary;
    for (const Step& step : clickOperations(steps)) {
        // Only hide-all steps carry a method name; skipping them keeps lineloesch's own clear and
        // hides of the list and lines out of clears and lines.
        if (!step.method.isEmpty()) {
            summary.hidesAll = true;
            continue;
        }
        // The list-showing step of a name falls through all four branches, since its control is
        // List1, so it adds nothing.
        if (step.operation == Operation::Clear)
            summary.clears = true;
        else if (step.operation == Operation::AddItem)
            summary.names = true;
        else if (step.control.startsWith(QLatin1String("Picture")))
            summary.portraits.push_back(step.control.mid(7).toInt());
        else if (step.control.startsWith(QLatin1String("Line")))
            summary.lines.push_back(step.control.mid(4).toInt());
    }
    return summary;
}

std::vector<HandlerModel> galleryHandlers() {
    // Handlers on the form itself name this control, which gives the names Form_Load and
    // Form_Click.
    const QString self = QStringLiteral("Form");
    std::vector<HandlerModel> handlers;

    // Load step: lineloesch, picloesch, then the root person's portrait alone.
    HandlerModel load{kForm1, self, Event::Load, QStringLiteral("Form_Load"), {}};
    // On load, lines are hidden before portraits, the reverse of a click's hide all, and Picture1
    // is shown only after both.
    lineloesch(load.steps);
    picloesch(load.steps);
    load.steps.push_back(Step::visibleOn(QStringLiteral("Picture1"), true));
    handlers.push_back(std::move(load));

    // The background click hides the list.
    handlers.push_back({kForm1,
                        self,
                        Event::Click,
                        QStringLiteral("Form_Click"),
                        {Step::visibleOn(kList, false)}});

    // One Click handler per table row in table order: 48 rows, portraits 1 to 25, 30 to 38, 41 to
    // 46 and 50 to 57.
    for (const ClickStepText& click : kClickSteps) {
        const QString portrait = QStringLiteral("Picture%1").arg(click.portrait);
        // The handler name is the control name plus "_Click", e.g. Picture11_Click, matching the
        // names the window's event table binds.
        handlers.push_back({kForm1, portrait, Event::Click, portrait + QStringLiteral("_Click"),
                            clickOperations(click.steps)});
    }

    for (const TreeOpening& opener : treeOpenings()) {
        const QString portrait = QStringLiteral("Picture%1").arg(opener.portrait);
        // Each double-click has the single step of showing its window, so the sweep has one
        // operation to fail for each of them.
        handlers.push_back({kForm1,
                            portrait,
                            Event::DblClick,
                            portrait + QStringLiteral("_DblClick"),
                            {Step::showOf(QLatin1String(opener.window))}});
    }
    return handlers;
}

} // namespace fg::test
