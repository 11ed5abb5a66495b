// SPDX-License-Identifier: GPL-3.0-or-later
// What the user waits for, each with its paint: the gallery's start (decoding its scene and
// its 57 pictures, building the window and painting its first frame), the load of each
// family-tree window, reveal clicks, and hovers in the family trees. Every benchmark lets
// the window paint what the action changed inside the timing, and stops with an error if
// nothing was painted. On the offscreen platform: the X server's part is left out (see
// bench/latency for the whole program on X).
#include "app/ProjectDescription.h"
#include "gallery/Form1.h"
#include "scene/access/WindowAccess.h"
#include "scene/model/StoredForm.h"
#include "scene/widgets/FormWindow.h"
#include "scene/widgets/WidgetRuntime.h"
#include "trees/HoverTable.h"
#include "trees/TreeForms.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <benchmark/benchmark.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// Counts the paint events of a window and of every widget in it.
class PaintProbe : public QObject {
public:
    void watch(QWidget& window) {
        window.installEventFilter(this);
        for (QWidget* child : window.findChildren<QWidget*>())
            child->installEventFilter(this);
    }
    int paints() const { return paints_; }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints_;
        return false;
    }

private:
    int paints_ = 0;
};

// Lets the event loop deliver the update requests, so that the window paints now.
void paintNow() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// Lets the window finish what it does after its first frame (its hidden portraits' pictures,
// its icon), as it has long done before a user's first click or hover.
void readyNow(fg::FormWindow& window) {
    while (!window.isReady())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

bool painted(benchmark::State& state, const PaintProbe& probe, int before) {
    if (probe.paints() > before)
        return true;
    state.SkipWithError("nothing was painted");
    return false;
}

// The windows as the program makes them.
const std::vector<fg::WidgetRuntime::Extension> kExtensions = {fg::addWindowAccess};

void decodeGalleryScene(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(fg::decodeScene(fg::stored::Form1(), QStringLiteral("Form1")));
}
BENCHMARK(decodeGalleryScene)->Unit(benchmark::kMicrosecond);

void openGallery(benchmark::State& state) {
    for (auto _ : state) {
        auto runtime =
            std::make_unique<fg::WidgetRuntime>(fg::app::projectDescription(), kExtensions);
        runtime->setErrorReporter([](const fg::Failure&) {});
        fg::FormWindow* window = fg::FormWindow::of(runtime->openStartupWindow());
        state.PauseTiming();
        PaintProbe probe;
        probe.watch(*window);
        state.ResumeTiming();
        paintNow();
        state.PauseTiming();
        runtime.reset(); // the end of the run is not the start's
        state.ResumeTiming();
        if (!painted(state, probe, 0))
            return;
    }
}
BENCHMARK(openGallery)->Unit(benchmark::kMillisecond);

// One load of a family-tree window with the gallery open, as the gallery's double-click
// opens it (without its modal loop), up to its first frame; it is closed outside the timing.
void openTree(benchmark::State& state, const char* name) {
    fg::WidgetRuntime runtime(fg::app::projectDescription(), kExtensions);
    runtime.setErrorReporter([](const fg::Failure&) {});
    runtime.openStartupWindow();
    paintNow();
    fg::FormInstance tree(runtime, fg::trees::formClass(name));
    for (auto _ : state) {
        if (!tree.show(0).isOk()) {
            state.SkipWithError("the window does not open");
            return;
        }
        state.PauseTiming();
        PaintProbe probe;
        probe.watch(*fg::FormWindow::of(tree));
        state.ResumeTiming();
        paintNow();
        if (!painted(state, probe, 0))
            return;
        state.PauseTiming();
        fg::FormWindow::of(tree)->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK_CAPTURE(openTree, Form2, "Form2")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openTree, Form3, "Form3")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openTree, Form4, "Form4")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openTree, Form5, "Form5")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openTree, Form6, "Form6")->Unit(benchmark::kMillisecond);

// Reveal clicks on the given portraits in turn: Picture1 and Picture8 show other families
// each time; Picture1 alone shows the family already shown, each time after a background
// click (untimed) has hidden the list, so that only the list shows again, as in
// bench/latency.
void revealClick(benchmark::State& state, std::vector<const char*> portraits) {
    fg::WidgetRuntime runtime(fg::app::projectDescription(), kExtensions);
    runtime.setErrorReporter([](const fg::Failure&) {});
    fg::FormInstance& gallery = runtime.openStartupWindow();
    paintNow();
    readyNow(*fg::FormWindow::of(gallery));
    PaintProbe probe;
    probe.watch(*fg::FormWindow::of(gallery));
    std::size_t next = 0;
    for (auto _ : state) {
        if (portraits.size() == 1) {
            state.PauseTiming();
            gallery.raise(QStringLiteral("Form"), fg::Event::Click);
            paintNow();
            state.ResumeTiming();
        }
        const int before = probe.paints();
        gallery.raise(QLatin1String(portraits[next++ % portraits.size()]), fg::Event::Click);
        paintNow();
        if (!painted(state, probe, before))
            return;
    }
}
BENCHMARK_CAPTURE(revealClick, another_family, {"Picture1", "Picture8"})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(revealClick, family_shown, {"Picture1"})->Unit(benchmark::kMicrosecond);

// Hovers over a portrait of a family-tree window, each after a move over the background
// that hides the list, so that every hover shows the list anew.
void hover(benchmark::State& state, const char* window, const char* portrait) {
    fg::WidgetRuntime runtime(fg::app::projectDescription(), kExtensions);
    runtime.setErrorReporter([](const fg::Failure&) {});
    fg::FormInstance tree(runtime, fg::trees::formClass(window));
    if (!tree.show(0).isOk()) {
        state.SkipWithError("the window does not open");
        return;
    }
    paintNow();
    readyNow(*fg::FormWindow::of(tree));
    PaintProbe probe;
    probe.watch(*fg::FormWindow::of(tree));
    const QString control = QLatin1String(portrait);
    for (auto _ : state) {
        state.PauseTiming();
        tree.raise(QStringLiteral("Form"), fg::Event::MouseMove);
        paintNow();
        const int before = probe.paints();
        state.ResumeTiming();
        tree.raise(control, fg::Event::MouseMove);
        paintNow();
        if (!painted(state, probe, before))
            return;
    }
}
BENCHMARK_CAPTURE(hover, Form5_Picture2, "Form5", "Picture2")->Unit(benchmark::kMicrosecond);

// The longest hover sequence of Form6, found in the hover table.
std::string longestForm6Portrait() {
    const fg::trees::HoverRow* longest = nullptr;
    for (const fg::trees::HoverRow& row : fg::trees::hoverTable())
        if (row.window == "Form6" && (!longest || row.lines.size() > longest->lines.size()))
            longest = &row;
    return std::string(longest->portrait);
}

} // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // The offscreen platform says at every window it shows that it cannot raise it.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    static const std::string form6Longest = longestForm6Portrait();
    benchmark::RegisterBenchmark(
        ("hover/Form6_" + form6Longest + "_longest").c_str(),
        [](benchmark::State& state) { hover(state, "Form6", form6Longest.c_str()); })
        ->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
