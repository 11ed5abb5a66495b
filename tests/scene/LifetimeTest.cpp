// SPDX-License-Identifier: GPL-3.0-or-later
// Window lifetimes under faults: a startup window that cannot be loaded ends the run with a
// failure status, a reference that outlives its window fails with a runtime error instead
// of reaching a control that is gone, and a window closed while one of its handlers runs is
// deleted only once that handler has returned.
#include "scene/runtime/Frame.h"
#include "tests/scene/FixtureWindowTest.h"

#include <QCoreApplication>
#include <QPointer>

namespace fg::test {
namespace {

TEST(FailedStart, ADamagedStartupSceneIsReportedAndTheRunEndsWithAFailureStatus) {
    QByteArray damaged = fixture::stored();
    damaged.truncate(damaged.size() / 2);
    fixture::EventLog log;
    const FormClass form = fixture::windowClass(fixture::kName, damaged, log);
    WidgetRuntime runtime(ProjectDescription{{&form}, {}});
    std::vector<Failure> reports;
    runtime.setErrorReporter([&](const Failure& failure) { reports.push_back(failure); });

    EXPECT_NE(runtime.run(), 0);
    EXPECT_FALSE(runtime.startupInstance()->isLoaded());
    EXPECT_TRUE(log.raised.isEmpty());
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].interfaceName, fixture::kName);
    EXPECT_EQ(reports[0].operation, QStringLiteral("Show"));
    const QString text = reports[0].describe();
    EXPECT_TRUE(text.startsWith(QStringLiteral("Fixture: Show ist fehlgeschlagen.")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Fixture")))
        << text.toStdString(); // the scene, by name
    EXPECT_EQ(CountedReference::outstanding(), 0);
}

class Lifetime : public FixtureWindowTest {};

TEST_F(Lifetime, AReferenceThatOutlivesItsWindowFailsItsOperations) {
    FormWindow& window = open();
    {
        ControlRef portrait = instance().control(QStringLiteral("Picture1"));
        ControlRef list = instance().control(QStringLiteral("List1"));
        closeAsTheUserDoes(window);
        EXPECT_FALSE(instance().isLoaded());
        EXPECT_TRUE(runtime->hasEnded());

        // Once while the closed window waits for its deletion, once after it is gone.
        for (const bool deleted : {false, true}) {
            SCOPED_TRACE(deleted ? "window deleted" : "window closed");
            if (deleted)
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            const Status visible = portrait.setVisible(true);
            ASSERT_FALSE(visible.isOk());
            EXPECT_EQ(visible.failure().interfaceName, QStringLiteral("PictureBox"));
            EXPECT_EQ(visible.failure().operation, QStringLiteral("Visible"));
            EXPECT_EQ(visible.failure().cause,
                      QStringLiteral("Picture1: das Fenster ist nicht mehr geladen"));
            EXPECT_FALSE(list.clear().isOk());
            EXPECT_FALSE(list.addItem(QStringLiteral("eins")).isOk());
        }
        EXPECT_EQ(CountedReference::outstanding(), 2);
    }
    EXPECT_EQ(CountedReference::outstanding(), 0);
    EXPECT_TRUE(reports.empty());
}

TEST_F(Lifetime, AWindowClosedDuringItsHandlerGoesOnceTheHandlerHasReturned) {
    // Picture1_Click: the user's close reaches the window in the middle of the handler, as
    // from inside a message box's event loop; the handler's next operation then fails.
    QPointer<FormWindow> window;
    auto closesMidway = [&window](FormInstance& form) {
        return runInFrame(form, [&window](Frame& frame) {
            frame.setVisible(QStringLiteral("Line1"), false);
            closeAsTheUserDoes(*window);
            frame.setVisible(QStringLiteral("Line3"), false);
        });
    };
    window = &open({{"Picture1", Event::Click, "Picture1_Click", closesMidway}});
    QPointer<QWidget> portrait = window->widgetOf(QStringLiteral("Picture1"));

    click(*window, {30, 30}); // inside the portrait's own mouse handler
    EXPECT_FALSE(instance().isLoaded());
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].interfaceName, fixture::kName);
    EXPECT_EQ(reports[0].cause, QStringLiteral("das Fenster ist nicht geladen"));
    EXPECT_EQ(CountedReference::outstanding(), 0);

    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    EXPECT_TRUE(portrait.isNull());
}

} // namespace
} // namespace fg::test
