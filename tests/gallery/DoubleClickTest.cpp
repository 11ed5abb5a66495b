// SPDX-License-Identifier: GPL-3.0-or-later
// Double-clicks on gallery portraits: five of them open their family-tree window modally
// after their click has shown the family; the gallery waits meanwhile and keeps that view.

#include "GalleryFixture.h"

#include <QApplication>

namespace fg::test {
namespace {

// The five family-tree windows in the order openedWindows reports them; a check for exactly one
// entry there also proves that none of the other four was made.
const QStringList kTreeWindows = {"Form2", "Form3", "Form4", "Form5", "Form6"};
// Each pixel figure is its twip figure divided by 15, for example 3450 / 15 = 230 and 7335 / 15 =
// 489.
const QRect kForm2ClientArea(230, 142, 487, 489); // 3450, 2130, 7305 x 7335 twips

class DoubleClick : public GalleryTest {
protected:
    // The program's reference for the named window, or null while no instance has been made for
    // it.
    FormInstance* tree(const QString& window) const {
        return runtime->programReference(window).get();
    }

    // A window stays listed after its form is closed and unloaded, because this checks only that a
    // reference exists.
    QStringList openedWindows() const {
        QStringList opened;
        for (const QString& window : kTreeWindows)
            if (tree(window))
                opened << window;
        return opened;
    }
};

TEST_F(DoubleClick, OnPicture1ShowsItsFamilyThenOpensForm2AndWaits) {
    open();
    const ClickCase& picture1 = *clickCase(1);
    GalleryState whileOpen;
    FormInstance* firstInstance = nullptr;
    {
        // The callback runs while Form2's modal loop blocks the double-click below, so every check
        // on the open window happens in here. Each path closes the modal so that doubleClick can
        // return.
        WhenModalShows first(gallery(), [&](QWidget& modal) {
            firstInstance = tree("Form2");
            EXPECT_EQ(QApplication::activeModalWidget(), &modal);
            // Checked before the dereferences below; on a mismatch the window is closed at once so
            // that the test still ends.
            if (!firstInstance || FormWindow::of(*firstInstance) != &modal) {
                ADD_FAILURE() << "the modal window is not Form2 of its reference";
                modal.close();
                return;
            }
            EXPECT_EQ(modal.geometry(), kForm2ClientArea);

            // Kept for the checks after closing: the gallery must still show exactly this view
            // once Form2 is gone.
            whileOpen = state();
            EXPECT_EQ(whileOpen.list.size(), 1u);
            EXPECT_EQ(whileOpen, viewOf(picture1, true));
            // Picture11 would show its own family, the background would hide the list.
            click(gallery(), centreOf(gallery(), picture(11)));
            click(gallery(), {860, 60});
            EXPECT_EQ(state(), whileOpen) << "the gallery takes no clicks while Form2 is open";

            // Leave Form2 other than it opened: the pointer over its root portrait fills its list.
            FormWindow& form2 = *FormWindow::of(*firstInstance);
            // A fill of Form2's list here tests that the second opening starts from the stored
            // scene and not from this state.
            moveTo(form2, centreOf(form2, picture(1)));
            EXPECT_FALSE(listLines(form2).isEmpty());
            modal.close();
        });
        doubleClick(gallery(), centreOf(gallery(), picture(1)));
        ASSERT_TRUE(first.ran());
    }
    // firstInstance is set only inside the callback, so this stops the test if the modal never
    // showed.
    ASSERT_NE(firstInstance, nullptr);
    EXPECT_EQ(state(), whileOpen) << "the gallery keeps the view and the name";
    // The window is unloaded, yet its reference is kept; that is what lets the second opening
    // reuse the same instance.
    EXPECT_FALSE(firstInstance->isLoaded()) << "closing unloads Form2";
    EXPECT_EQ(openedWindows(), QStringList{"Form2"});

    // The second opening shows the same instance, loaded again from its stored scene.
    WhenModalShows second(gallery(), [&](QWidget& modal) {
        EXPECT_EQ(tree("Form2"), firstInstance);
        // When the modal is not a FormWindow, the geometry and list checks are skipped, but it is
        // still closed.
        auto* form2 = qobject_cast<FormWindow*>(&modal);
        if (form2) {
            EXPECT_EQ(form2->geometry(), kForm2ClientArea);
            // The list filled by the pointer at the first opening is neither visible nor kept once
            // Form2 reloads.
            EXPECT_FALSE(shows(*form2, QStringLiteral("List1")));
            EXPECT_TRUE(listLines(*form2).isEmpty());
        }
        modal.close();
    });
    doubleClick(gallery(), centreOf(gallery(), picture(1)));
    EXPECT_TRUE(second.ran());
    EXPECT_EQ(tree("Form2"), firstInstance);
    // The double-click begins with Picture1's click, which shows the same view and name again.
    EXPECT_EQ(state(), whileOpen);
    EXPECT_TRUE(reports.empty());
}

TEST_F(DoubleClick, OpensTheTreeWindowOfItsPortrait) {
    struct Case {
        int portrait;
        const char* window;
    };
    const Case cases[] = {{17, "Form3"}, {8, "Form4"}, {6, "Form5"}, {5, "Form6"}};
    for (const Case& c : cases) {
        SCOPED_TRACE("Picture" + std::to_string(c.portrait));
        open();
        // The route makes the portrait visible first, since only a shown portrait can be
        // double-clicked.
        ASSERT_TRUE(clickAlong(routeTo(c.portrait)));
        QString opened;
        // This local shares its name with the member function, so the member is reached through
        // this->tree.
        WhenModalShows tree(gallery(), [&](QWidget& modal) {
            for (const QString& window : kTreeWindows)
                if (this->tree(window) && FormWindow::of(*this->tree(window)) == &modal)
                    opened = window;
            modal.close();
        });
        doubleClick(gallery(), centreOf(gallery(), picture(c.portrait)));
        EXPECT_TRUE(tree.ran());
        EXPECT_EQ(opened, QString::fromLatin1(c.window));
        EXPECT_EQ(openedWindows(), QStringList{QString::fromLatin1(c.window)});
        const GalleryState after = state();
        ASSERT_EQ(after.list.size(), 1u);
        EXPECT_EQ(after, viewOf(*clickCase(c.portrait), true));
    }
    EXPECT_TRUE(reports.empty());
}

// Any other portrait takes a double-click as the one click it begins with.
TEST_F(DoubleClick, OnAnyOtherPortraitOpensNothing) {
    struct Case {
        int portrait;
        int view; // a view that shows it
    };
    // Each view is a reveal click whose table row lists the portrait, for example view 5 shows
    // Picture30 and view 4 shows Picture2.
    const Case cases[] = {{11, 1}, {3, 1}, {30, 5}, {2, 4}, {26, 9}};
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE("Picture" + std::to_string(c.portrait));
        raiseClick(c.view);
        // Records whether any modal window opens while the guard is alive.
        ModalGuard guard(gallery());
        doubleClick(gallery(), centreOf(gallery(), picture(c.portrait)));
        EXPECT_FALSE(guard.opened());
        const GalleryState afterDoubleClick = state();

        // The view is restored and one single click is replayed; the state must match what the
        // double-click left.
        raiseClick(c.view);
        ASSERT_TRUE(clickPortrait(c.portrait));
        EXPECT_EQ(afterDoubleClick, state());
    }
    EXPECT_TRUE(openedWindows().isEmpty());
    EXPECT_TRUE(reports.empty());
}

} // namespace
} // namespace fg::test
