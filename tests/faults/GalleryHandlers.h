// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The gallery's handlers as data: the load step, the background click, the 48 portrait
// clicks with their steps in the order the click table gives them, and the five
// double-clicks that open a family-tree window.

#include "HandlerModel.h"

#include <span>

namespace fg::test {

// A portrait's click as the table writes it: "hide all; name; P 11, 12; L 2, 15".
struct ClickStepText {
    int portrait;
    const char* steps;
};
std::span<const ClickStepText> clickStepTexts();

// The portraits and lines a step text shows, in its order, and whether it names and clears.
struct ClickStepSummary {
    std::vector<int> portraits, lines;
    bool hidesAll = false, names = false, clears = false;
};
ClickStepSummary summarise(const char* steps);

// The 55 handlers: Form_Load, Form_Click, the Click handlers by portrait number, then the
// DblClick handlers.
std::vector<HandlerModel> galleryHandlers();

} // namespace fg::test
