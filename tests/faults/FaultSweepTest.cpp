// SPDX-License-Identifier: GPL-3.0-or-later
// Every status-returning operation of every handler of the six windows, made to fail one at
// a time: the handler stops at that operation with exactly the operations before it in
// effect, the error is reported once and names the failed operation, nothing stays held,
// and the program goes on.

#include "GalleryHandlers.h"
#include "HandlerSweep.h"
#include "TreeHandlers.h"
#include "app/ProjectDescription.h"
#include "tests/gallery/GalleryFixture.h"
#include "tests/trees/TreeWindowTest.h"

#include <QSet>
#include <algorithm>
#include <iostream>

namespace fg::test {
namespace {

// The handlers of each window, as the windows' event tables are to bind them.
struct HandlerCount {
    const char* window;
    int handlers;
};
constexpr HandlerCount kHandlerCounts[] = {
    {"Form1", 55}, {"Form2", 10}, {"Form3", 11}, {"Form4", 6}, {"Form5", 11}, {"Form6", 18},
};
constexpr const char* kTreeWindows[] = {"Form2", "Form3", "Form4", "Form5", "Form6"};

std::vector<HandlerModel> handlersOf(const char* window) {
    return std::string_view(window) == "Form1" ? galleryHandlers() : treeHandlers(window);
}

// Cases and handlers over the whole run, for one line at its end.
struct SweepTotal : ::testing::Environment {
    static inline int cases = 0, handlers = 0;
    void TearDown() override {
        if (handlers > 0)
            std::cout << "fault sweep: " << cases << " cases over " << handlers << " handlers\n";
    }
};
[[maybe_unused]] const auto* const kTotal = ::testing::AddGlobalTestEnvironment(new SweepTotal);

void addToTotal(const char* what, int cases, std::size_t handlers) {
    std::cout << "fault sweep, " << what << ": " << cases << " cases over " << handlers
              << " handlers\n";
    SweepTotal::cases += cases;
    SweepTotal::handlers += int(handlers);
}

// The models name exactly the handlers that each window's event table binds, so that the
// sweep leaves none out.
TEST(FaultSweepModels, NameEveryHandlerOfTheSixWindows) {
    const ProjectDescription project = app::projectDescription();
    for (const HandlerCount& expected : kHandlerCounts) {
        SCOPED_TRACE(expected.window);
        QSet<QString> modelled;
        for (const HandlerModel& handler : handlersOf(expected.window)) {
            EXPECT_EQ(handler.window, QLatin1String(expected.window));
            modelled.insert(handler.name);
        }
        EXPECT_EQ(modelled.size(), expected.handlers);
        const auto windowClass =
            std::ranges::find(project.windowClasses, QLatin1String(expected.window),
                              [](const FormClass* c) { return c->name; });
        ASSERT_NE(windowClass, project.windowClasses.end());
        QSet<QString> bound;
        for (const EventBinding& binding : (*windowClass)->events)
            bound.insert(binding.handlerName);
        EXPECT_EQ(bound, modelled);
    }
}

// The step texts agree with the clicks' kinds and views written out for the other gallery
// tests: the same portraits and lines in the same order.
TEST(FaultSweepModels, ClickStepsAgreeWithTheClickCases) {
    ASSERT_EQ(clickStepTexts().size(), clickCases().size());
    for (const ClickStepText& text : clickStepTexts()) {
        SCOPED_TRACE(text.steps);
        const ClickCase* click = clickCase(text.portrait);
        ASSERT_NE(click, nullptr) << "Picture" << text.portrait;
        const ClickStepSummary steps = summarise(text.steps);
        EXPECT_EQ(steps.portraits, click->portraits);
        EXPECT_EQ(steps.lines, click->lines);
        EXPECT_EQ(steps.hidesAll, isReveal(*click));
        EXPECT_EQ(steps.names, click->kind != Kind::WithoutName);
        EXPECT_EQ(steps.clears, click->kind == Kind::NameOnly);
    }
}

class GalleryFaultSweep : public GalleryTest {};

TEST_F(GalleryFaultSweep, EveryOperationOfEveryHandlerFailsOnce) {
    open();
    // The sweep reads flags, not pixels: painting the gallery after each of some 17000 runs
    // would only cost time.
    gallery().setUpdatesEnabled(false);
    const WindowControls controls(gallery());
    // Every portrait and line shown, so that a hide-all cut short leaves its mark on every
    // control; each handler's start then turns what it writes to the other value.
    WindowState base = controls.read();
    std::ranges::fill(base.visible, 1);

    // A double-click opens its family-tree window modally from the instance in its reference,
    // made on first use; a failed Show opens nothing and leaves the gallery as it was.
    const auto openTree = [&](const HandlerModel& handler, bool completes) {
        std::unique_ptr<FormInstance>& reference =
            runtime->programReference(handler.steps.front().control);
        const FormInstance* before = reference.get();
        {
            ModalGuard guard(gallery());
            form().raise(handler.control, handler.event);
            EXPECT_EQ(guard.opened(), completes) << "the family-tree window opened";
        }
        ASSERT_NE(reference.get(), nullptr) << "the instance is made before Show";
        if (before) {
            EXPECT_EQ(reference.get(), before) << "the instance made first stays";
        }
        EXPECT_FALSE(reference->isLoaded());
        EXPECT_TRUE(runtime->modalWindows().empty());
    };

    HandlerSweep sweep(form(), controls, reports);
    const std::vector<HandlerModel> handlers = galleryHandlers();
    int cases = 0;
    for (const HandlerModel& handler : handlers)
        cases += sweep.run(handler, base,
                           handler.event == Event::DblClick ? openTree : HandlerSweep::Raise{});
    addToTotal("gallery", cases, handlers.size());
}

class TreeFaultSweep : public TreeWindowTest {};

TEST_F(TreeFaultSweep, EveryOperationOfEveryHandlerFailsOnce) {
    int cases = 0;
    std::size_t handlerCount = 0;
    for (const char* window : kTreeWindows) {
        inTreeWindow(window, [&](FormWindow& loaded) {
            const WindowControls controls(loaded);
            // The window as it opens; each handler's start turns the list to the other value
            // of what the handler writes first and fills it with lines of its own.
            const WindowState base = controls.read();
            HandlerSweep sweep(*runtime->programReference(QString::fromLatin1(window)), controls,
                               reports);
            const std::vector<HandlerModel> handlers = treeHandlers(window);
            for (const HandlerModel& handler : handlers)
                cases += sweep.run(handler, base);
            handlerCount += handlers.size();
        });
    }
    addToTotal("family trees", cases, handlerCount);
}

} // namespace
} // namespace fg::test
