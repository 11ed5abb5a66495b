// SPDX-License-Identifier: GPL-3.0-or-later
#include "HandlerSweep.h"

#include "scene/runtime/FaultInjection.h"
#include "tests/support/GuiTest.h"

#include <sstream>

namespace fg::test {
namespace {

int failuresSoFar() {
    return ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
}

std::string described(const std::vector<Failure>& reports) {
    std::string text;
    for (const Failure& failure : reports)
        text += "\n  " + failure.describe().toStdString();
    return text;
}

} // namespace

HandlerSweep::HandlerSweep(FormInstance& instance, const WindowControls& controls,
                           std::vector<Failure>& reports)
    : instance_(instance), controls_(controls), reports_(reports) {}

int HandlerSweep::run(const HandlerModel& handler, const WindowState& base, const Raise& raise) {
    const Raise raiseIt = raise ? raise : [this](const HandlerModel& h, bool) {
        instance_.raise(h.control, h.event);
    };
    SCOPED_TRACE(handler.name.toStdString());
    const std::span<const Step> steps = handler.steps;
    const WindowState start = controls_.startFor(base, handler);

    // The texts that the handler adds are the family's, not the model's: a first complete
    // run shows them, and every later run must add the same.
    QStringList texts;
    if (handler.texts() > 0) {
        controls_.write(start);
        const WindowState done = complete(handler, raiseIt);
        texts = done.list;
        if (texts.size() != handler.texts()) {
            ADD_FAILURE() << "the list holds " << texts.size() << " lines after a complete run, "
                          << "expected the " << handler.texts() << " that the handler adds";
            return 0;
        }
        EXPECT_TRUE(controls_.matches(done, controls_.after(start, steps, texts)));
    }

    int cases = 0;
    for (std::size_t k = 0; k < steps.size(); ++k) {
        std::ostringstream failing;
        failing << "operation " << k + 1 << " of " << steps.size() << " fails: ";
        PrintTo(steps[k], &failing);
        SCOPED_TRACE(failing.str());
        const int failuresBefore = failuresSoFar();
        ++cases;

        controls_.write(start);
        FaultInjection::failNth(int(k) + 1);
        raiseIt(handler, false);
        FaultInjection::reset();
        processEvents(); // the report comes once the event is done
        const WindowState partial = controls_.read();
        EXPECT_TRUE(controls_.matches(partial, controls_.after(start, steps.first(k), texts)))
            << "the operations before the failing one in effect, none after it";
        expectReportOf(handler, steps[k]);
        EXPECT_EQ(CountedReference::outstanding(), 0) << "after the failed run";
        reports_.clear();

        // The program goes on: the next run does the handler's whole work, whatever the failed
        // run left.
        EXPECT_TRUE(
            controls_.matches(complete(handler, raiseIt), controls_.after(partial, steps, texts)))
            << "after a complete run that follows the failed one";

        if (failuresSoFar() != failuresBefore)
            break;
    }
    return cases;
}

// A run without a fault: the operation after the model's last is armed to fail, so that one
// more operation than the model has would be reported.
WindowState HandlerSweep::complete(const HandlerModel& handler, const Raise& raise) {
    FaultInjection::failNth(int(handler.steps.size()) + 1);
    raise(handler, true);
    FaultInjection::reset();
    processEvents();
    EXPECT_TRUE(reports_.empty()) << "a complete run reports" << described(reports_);
    EXPECT_EQ(CountedReference::outstanding(), 0) << "after a complete run";
    reports_.clear();
    return controls_.read();
}

void HandlerSweep::expectReportOf(const HandlerModel& handler, const Step& failed) {
    if (reports_.size() != 1) {
        ADD_FAILURE() << reports_.size() << " reports, expected one" << described(reports_);
        return;
    }
    const Failure& report = reports_.front();
    if (failed.method.isEmpty()) {
        EXPECT_EQ(report.interfaceName, failed.interfaceName());
        EXPECT_EQ(report.operation, failed.operationName());
        return;
    }
    // A method's failure is its caller's: the window class and the method, with the operation that
    // failed inside it as the cause.
    EXPECT_EQ(report.interfaceName, handler.window);
    EXPECT_EQ(report.operation, failed.method);
    const QString cause = failed.interfaceName() + QStringLiteral(": ") + failed.operationName();
    EXPECT_TRUE(report.cause.startsWith(cause))
        << "cause \"" << report.cause.toStdString() << "\", expected \"" << cause.toStdString()
        << "\" first";
}

} // namespace fg::test
