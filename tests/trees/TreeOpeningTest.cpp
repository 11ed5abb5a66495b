// SPDX-License-Identifier: GPL-3.0-or-later
// Opening the family-tree windows from the gallery: a double-click on the person's portrait
// opens the window modally; a later opening shows the same instance, laid out afresh.
#include "TreeWindowTest.h"
#include "TreeWindows.h"
#include "app/ProjectDescription.h"

namespace fg::test {
namespace {

class TreeOpening : public RuntimeTest {};

int visibleCount(const FormWindow& window, ControlKind kind) {
    return int(visibleNames(window, kind).size());
}

TEST_F(TreeOpening, Form2OpensFromPicture1AndOpensAgainAsStored) {
    FormWindow& gallery = start(app::projectDescription());
    // A reference to the program-wide slot, so after each opening reference.get() shows the
    // instance the gallery made or reused; it must be empty before the first double-click.
    std::unique_ptr<FormInstance>& reference = runtime->programReference(u"Form2");
    ASSERT_FALSE(reference) << "no tree window exists before its first opening";
    const TreeWindow& form2 = treeWindow("Form2");

    FormInstance* opened = nullptr;
    ListState hovered;
    qint64 firstIcon = 0;
    // The callback runs inside the modal window's event loop, which the double-click below enters
    // and leaves only when modal.close() ends it; every check of the open window happens here and
    // its result is carried out through the captured variables.
    whenModalShows([&](QWidget& modal) {
        opened = reference.get();
        ASSERT_TRUE(opened && FormWindow::of(*opened) == &modal);
        FormWindow& window = *FormWindow::of(*opened);
        waitUntilReady(window);
        // The icon's cache key identifies its pixmap data, so comparing it with the key at the
        // second opening tells whether the same icon was reused.
        firstIcon = window.windowIcon().cacheKey();
        moveTo(window, centreOf(window, "Picture1"));
        // Hovering Picture1 fills the list, so the second opening can show that the list was reset
        // and not kept.
        hovered = listState(window);
        modal.close();
    });
    doubleClick(gallery, centreOf(gallery, "Picture1"));
    ASSERT_NE(opened, nullptr) << "Form2 did not open";
    EXPECT_EQ(opened->windowClass().name, QStringLiteral("Form2"));
    EXPECT_EQ(hovered.shown, true);
    EXPECT_EQ(hovered.lines.size(), hoverCount("Form2", "Picture1"));
    EXPECT_FALSE(opened->isLoaded()) << "closing unloads it";

    FormInstance* reopened = nullptr;
    // Starts from a value no fresh list state equals, so a callback that never ran cannot pass the
    // ListState{} check below.
    ListState atReopening{true, {"not seen"}};
    int portraits = 0, lines = 0;
    qint64 secondIcon = 0;
    whenModalShows([&](QWidget& modal) {
        reopened = reference.get();
        ASSERT_TRUE(reopened && FormWindow::of(*reopened) == &modal);
        const FormWindow& window = *FormWindow::of(*reopened);
        waitUntilReady(window);
        secondIcon = window.windowIcon().cacheKey();
        atReopening = listState(window);
        portraits = visibleCount(window, ControlKind::Portrait);
        lines = visibleCount(window, ControlKind::Line);
        modal.close();
    });
    doubleClick(gallery, centreOf(gallery, "Picture1"));
    // The same pointer means the reference kept the unloaded instance and the second double-click
    // loaded it again instead of creating another.
    EXPECT_EQ(reopened, opened) << "the same instance again";
    EXPECT_EQ(atReopening, ListState{}) << "the list starts hidden and empty again";
    EXPECT_EQ(portraits, form2.portraits);
    EXPECT_EQ(lines, form2.lines);
    // The icon is made once: a new one at each load would fill the platform's pixmap caches.
    EXPECT_NE(firstIcon, 0);
    EXPECT_EQ(secondIcon, firstIcon) << "the same icon at every opening";
    EXPECT_TRUE(reports.empty());
}

// One case of TreeOpener: route holds space-separated portrait names, possibly none, clicked in
// order before the double-click.
struct Opener {
    const char* portrait; // the gallery portrait to double-click
    const char* route;    // the portraits to click first to bring it into view
    const char* window;
};

// Lets googletest print a failing parameter as, for example, "Picture8 opens Form4" instead of raw
// bytes.
void PrintTo(const Opener& o, std::ostream* out) {
    *out << o.portrait << " opens " << o.window;
}

class TreeOpener : public RuntimeTest, public ::testing::WithParamInterface<Opener> {};

TEST_P(TreeOpener, DoubleClickOpensTheTreeWindowModally) {
    const Opener& o = GetParam();
    FormWindow& gallery = start(app::projectDescription());
    // SkipEmptyParts turns an empty route, as for Picture1, into no clicks at all.
    for (const QString& step : QString::fromLatin1(o.route).split(' ', Qt::SkipEmptyParts))
        click(gallery, centreOf(gallery, step));
    const QString portrait = QLatin1String(o.portrait);
    ASSERT_TRUE(shows(gallery, portrait)) << o.portrait << " is in view";

    const QString window = QLatin1String(o.window);
    bool opened = false;
    QString title;
    whenModalShows([&](QWidget& modal) {
        const std::unique_ptr<FormInstance>& reference = runtime->programReference(window);
        // All four must hold: the reference is set, its window is the modal that showed, its class
        // has the expected name, and the window is modal.
        opened = reference && FormWindow::of(*reference) == &modal &&
                 reference->windowClass().name == window && modal.isModal();
        title = modal.windowTitle();
        modal.close();
    });
    doubleClick(gallery, centreOf(gallery, portrait));
    EXPECT_TRUE(opened);
    EXPECT_TRUE(title.startsWith(QStringLiteral("Kelvorn von "))) << title.toStdString();
    EXPECT_TRUE(reports.empty());
}

// The last argument names each instance after its window, so the cases appear as
// FivePortraits/TreeOpener.DoubleClickOpensTheTreeWindowModally/Form2 and so on.
INSTANTIATE_TEST_SUITE_P(FivePortraits, TreeOpener,
                         ::testing::Values(Opener{"Picture1", "", "Form2"},
                                           Opener{"Picture17", "Picture1 Picture11", "Form3"},
                                           Opener{"Picture8", "Picture1", "Form4"},
                                           Opener{"Picture6", "Picture1", "Form5"},
                                           Opener{"Picture5", "Picture1", "Form6"}),
                         [](const auto& info) { return std::string(info.param.window); });

} // namespace
} // namespace fg::test
