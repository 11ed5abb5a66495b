// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/GuiTest.h"

#include "scene/access/WindowAccess.h"
#include "scene/model/Twips.h"
#include "scene/runtime/FaultInjection.h"
#include "scene/widgets/InfoList.h"

#include <QApplication>
#include <QCloseEvent>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace fg::test {

static QWindow* handle(QWidget& window) {
    window.winId();
    return window.windowHandle();
}

void click(QWidget& window, QPoint position) {
    QTest::mouseClick(handle(window), Qt::LeftButton, Qt::NoModifier, position);
    processEvents();
}

void doubleClick(QWidget& window, QPoint position) {
    QTest::mouseDClick(handle(window), Qt::LeftButton, Qt::NoModifier, position);
    processEvents();
}

void press(QWidget& window, QPoint position) {
    QTest::mousePress(handle(window), Qt::LeftButton, Qt::NoModifier, position);
    processEvents();
}

void release(QWidget& window, QPoint position) {
    QTest::mouseRelease(handle(window), Qt::LeftButton, Qt::NoModifier, position);
    processEvents();
}

void moveTo(QWidget& window, QPoint position, Qt::MouseButtons buttons,
            Qt::KeyboardModifiers modifiers) {
    // As QTest::mouseMove, but with the given buttons and modifiers held.
    QWindow* w = handle(window);
    const QPointF local(position);
    QTest::lastMouseTimestamp += 1;
    qt_handleMouseEvent(w, local, w->mapToGlobal(local), buttons, Qt::NoButton, QEvent::MouseMove,
                        modifiers, QTest::lastMouseTimestamp);
    processEvents();
}

void closeAsTheUserDoes(QWidget& window) {
    QCloseEvent close;
    QCoreApplication::sendEvent(handle(window), &close);
}

void key(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(window.windowHandle(), key, modifiers);
    processEvents();
}

void activate(QWidget& window) {
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
}

void processEvents() {
    QCoreApplication::processEvents();
}

QImage grab(QWidget& window) {
    return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QString controlOf(const FormWindow& window, const QWidget* widget) {
    if (!widget)
        return {};
    for (const SceneRecord& r : window.scene().controls)
        if (window.controls().of(r) == widget)
            return r.name;
    return {};
}

QPoint centreOf(const FormWindow& window, const QString& control) {
    if (QWidget* widget = window.widgetOf(control))
        return widget->mapTo(&window, widget->rect().center());
    const SceneRecord* r = window.record(control);
    if (!r)
        return {};
    return {(toPixels(r->x1) + toPixels(r->x2)) / 2, (toPixels(r->y1) + toPixels(r->y2)) / 2};
}

bool shows(const FormWindow& window, const QString& control) {
    const SceneRecord* r = window.record(control);
    if (!r)
        return false;
    if (const QWidget* widget = window.controls().of(*r))
        return widget->isVisibleTo(&window);
    const QWidget* container =
        r->container == 0 ? nullptr
                          : window.controls().of(window.scene().controls[r->container - 1]);
    return window.isLineDrawn(*r) && (!container || container->isVisibleTo(&window));
}

QStringList visibleNames(const FormWindow& window, ControlKind kind) {
    QStringList names;
    for (const SceneRecord& r : window.scene().controls)
        if (r.kind == kind && shows(window, r.name))
            names << r.name;
    return names;
}

QStringList listLines(const FormWindow& window, const QString& list) {
    const SceneRecord* r = window.record(list);
    const InfoList* widget = r ? window.infoList(*r) : nullptr;
    return widget ? widget->lines() : QStringList();
}

void whenModalShows(std::function<void(QWidget& modal)> during) {
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout,
                     [timer, during = std::move(during), waited = 0]() mutable {
                         QWidget* modal = QApplication::activeModalWidget();
                         if (!modal || !modal->isVisible()) {
                             // A window shown without modality would leave its Show waiting for
                             // ever.
                             if ((waited += timer->interval()) < 3000)
                                 return;
                             timer->stop();
                             timer->deleteLater();
                             ADD_FAILURE() << "no modal window showed within 3 seconds";
                             QApplication::closeAllWindows();
                             return;
                         }
                         timer->stop();
                         timer->deleteLater();
                         during(*modal);
                     });
    timer->start();
}

void waitUntilReady(const FormWindow& window) {
    EXPECT_TRUE(QTest::qWaitFor([&window] { return window.isReady(); }))
        << window.scene().window.name.toStdString() << " never got ready";
}

void RuntimeTest::SetUp() {
    FaultInjection::reset();
    reports.clear();
}

void RuntimeTest::TearDown() {
    FaultInjection::reset();
    runtime.reset();
    processEvents();
    EXPECT_EQ(CountedReference::outstanding(), 0);
}

FormWindow& RuntimeTest::start(ProjectDescription project) {
    std::vector<WidgetRuntime::Extension> all = {addWindowAccess};
    all.insert(all.end(), extensions.begin(), extensions.end());
    runtime = std::make_unique<WidgetRuntime>(std::move(project), std::move(all));
    runtime->setErrorReporter([this](const Failure& failure) { reports.push_back(failure); });
    FormInstance& instance = runtime->openStartupWindow();
    EXPECT_TRUE(instance.isLoaded());
    FormWindow& window = *FormWindow::of(instance);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    waitUntilReady(window);
    return window;
}

} // namespace fg::test
