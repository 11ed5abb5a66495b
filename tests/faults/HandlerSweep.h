// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs one handler once for each of its operations, with exactly that operation failing,
// and holds the outcome against the handler's model: the operations before it in effect
// and none after, one report naming the failed operation, no reference left held, and the
// same handler, run again without a fault, doing its whole work.

#include "HandlerModel.h"
#include "WindowControls.h"

#include <functional>
#include <vector>

namespace fg::test {

class HandlerSweep {
public:
    // Raises the handler's event; `completes` tells whether it is to run to its end.
    using Raise = std::function<void(const HandlerModel& handler, bool completes)>;

    HandlerSweep(FormInstance& instance, const WindowControls& controls,
                 std::vector<Failure>& reports);

    // Sweeps the handler from the start that its model picks out of `base` and returns the
    // number of cases. Stops at the handler's first case that fails.
    int run(const HandlerModel& handler, const WindowState& base, const Raise& raise = {});

private:
    WindowState complete(const HandlerModel& handler, const Raise& raise);
    void expectReportOf(const HandlerModel& handler, const Step& failed);

    FormInstance& instance_;
    const WindowControls& controls_;
    std::vector<Failure>& reports_;
};

} // namespace fg::test
