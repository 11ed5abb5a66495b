// SPDX-License-Identifier: GPL-3.0-or-later
// Every window's context menu: where and how it opens, what it lists, and that it changes
// nothing a left-button user sees. The About box it leads to.

#include "ActionsFixture.h"
#include "tests/support/ModalAnswers.h"
#include "tests/trees/TreeWindows.h"

#include <QAccessible>
#include <QMenu>
#include <QTest>

namespace fg::test {
namespace {

const MenuEntry kSeparator{QStringLiteral("—"), {}, true};

// What every window's menu lists after the gallery's steps, as the user reads it.
std::vector<MenuEntry> windowEntries() {
    return {
        {QStringLiteral("Person suchen…"), QStringLiteral("Ctrl+F"), true},
        {QStringLiteral("Drucken…"), QStringLiteral("Ctrl+P"), true},
        {QStringLiteral("Ansicht speichern unter…"), QStringLiteral("Ctrl+Shift+S"), true},
        {QStringLiteral("Familie als GEDCOM exportieren…"), QStringLiteral("Ctrl+Shift+E"), true},
        kSeparator,
        {QStringLiteral("Über Familiengalerie"), {}, true}};
}

std::vector<MenuEntry> galleryEntries(bool back, bool forward) {
    std::vector<MenuEntry> entries = {{QStringLiteral("Zurück"), QStringLiteral("Alt+Left"), back},
                                      {QStringLiteral("Vor"), QStringLiteral("Alt+Right"), forward},
                                      kSeparator};
    const std::vector<MenuEntry> rest = windowEntries();
    entries.insert(entries.end(), rest.begin(), rest.end());
    return entries;
}

// The menu's entries, then closes it by Escape, as the user does.
std::vector<MenuEntry> readAndClose() {
    QMenu* menu = openMenu();
    if (!menu)
        return {};
    std::vector<MenuEntry> entries = entriesOf(*menu);
    key(*menu, Qt::Key_Escape);
    EXPECT_FALSE(openMenu()) << "Escape closes the menu";
    return entries;
}

using WindowMenu = ActionsTest;

TEST_F(WindowMenu, TheRightButtonOpensItOverThePictureAPortraitAndTheListAndClicksNothing) {
    openActive();
    const GalleryState start = state();
    rightClick(gallery(), QPoint(20, 20));
    EXPECT_EQ(readAndClose(), galleryEntries(false, false));
    rightClick(gallery(), centreOf(gallery(), picture(1)));
    EXPECT_EQ(readAndClose(), galleryEntries(false, false));
    EXPECT_EQ(state(), start) << "the right button clicks no portrait";

    ASSERT_TRUE(clickPortrait(1));
    const GalleryState karl = state();
    rightClick(gallery(), centreOf(gallery(), QStringLiteral("List1")));
    EXPECT_EQ(readAndClose(), galleryEntries(true, false));
    EXPECT_EQ(state(), karl);
    EXPECT_TRUE(reports.empty());
}

TEST_F(WindowMenu, OpensByKeyboardAndItsStepsGoBackAndForward) {
    openActive();
    const GalleryState start = state();
    ASSERT_TRUE(clickPortrait(1));
    const GalleryState karl = state();

    // Shift+F10, then the first entry, Zurück, by the arrow key.
    key(gallery(), Qt::Key_F10, Qt::ShiftModifier);
    QMenu* menu = openMenu();
    ASSERT_TRUE(menu);
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(menu);
    ASSERT_TRUE(spoken);
    EXPECT_EQ(spoken->text(QAccessible::Name), QStringLiteral("Kontextmenü"));
    key(*menu, Qt::Key_Down);
    key(*menu, Qt::Key_Return);
    EXPECT_FALSE(openMenu());
    EXPECT_EQ(state(), start);

    // The Menu key; Zurück is disabled now, so the first entry the arrow reaches is Vor.
    key(gallery(), Qt::Key_Menu);
    menu = openMenu();
    ASSERT_TRUE(menu);
    EXPECT_EQ(entriesOf(*menu), galleryEntries(false, true));
    key(*menu, Qt::Key_Down);
    key(*menu, Qt::Key_Return);
    EXPECT_EQ(state(), karl);
    EXPECT_TRUE(reports.empty());
}

TEST_F(WindowMenu, TheGalleryTakesNoRightButtonOrMenuKeyWhileATreeWindowIsOpen) {
    openActive();
    bool opened = false;
    WhenModalShows form2(gallery(), [&](QWidget& modal) {
        opened = true;
        activate(modal);
        rightClick(gallery(), QPoint(20, 20));
        EXPECT_FALSE(openMenu()) << "the gallery's menu opened under the tree window";
        key(gallery(), Qt::Key_Menu);
        EXPECT_FALSE(openMenu());
        modal.close();
    });
    doubleClick(gallery(), centreOf(gallery(), picture(1)));
    EXPECT_TRUE(opened);
    EXPECT_TRUE(reports.empty());
}

TEST_F(WindowMenu, TheAboutBoxNamesTheProgramItsLicencesQtAndTheData) {
    openActive();
    ModalAnswers answers({});
    key(gallery(), Qt::Key_Menu);
    QMenu* menu = openMenu();
    ASSERT_TRUE(menu);
    key(*menu, Qt::Key_Up); // from the bottom: the last entry
    key(*menu, Qt::Key_Return);
    ASSERT_EQ(answers.titles, QStringList{QStringLiteral("Über Familiengalerie")});
    const QString text = answers.messages.front();
    for (const QString& part :
         {QStringLiteral("Familiengalerie " FG_PROJECT_VERSION), QStringLiteral("GPL-3.0-or-later"),
          QStringLiteral("CC-BY-SA-4.0"), QStringLiteral("Qt ") + QString::fromLatin1(qVersion()),
          QStringLiteral("Familie")})
        EXPECT_TRUE(text.contains(part)) << part.toStdString();
    EXPECT_TRUE(reports.empty());
}

using TreeWindowMenu = TreeActionsTest;

TEST_F(TreeWindowMenu, ListsTheWindowsActionsWithoutTheGallerysSteps) {
    inTreeWindow("Form2", [&](FormWindow& window) {
        activate(window);
        rightClick(window, backgroundPoint(window));
        EXPECT_EQ(readAndClose(), windowEntries());
        key(window, Qt::Key_F10, Qt::ShiftModifier);
        EXPECT_EQ(readAndClose(), windowEntries());
    });
    EXPECT_TRUE(reports.empty());
}

// A move with the right button held is a move, as ever: the portrait under it shows its
// facts, and no menu opens until the button is let go.
TEST_F(TreeWindowMenu, AMoveWithTheRightButtonHeldStillShowsFacts) {
    inTreeWindow("Form2", [&](FormWindow& window) {
        activate(window);
        const QPoint johann = centreOf(window, QStringLiteral("Picture4"));
        QTest::mousePress(window.windowHandle(), Qt::RightButton, Qt::NoModifier,
                          johann - QPoint(5, 5));
        moveTo(window, johann, Qt::RightButton);
        EXPECT_FALSE(openMenu());
        EXPECT_EQ(listState(window), (ListState{true, hoverTexts("Form2", u"Picture4"_qs)}));
        QTest::mouseRelease(window.windowHandle(), Qt::RightButton, Qt::NoModifier, johann);
        processEvents();
        EXPECT_TRUE(openMenu());
        readAndClose();
    });
    EXPECT_TRUE(reports.empty());
}

} // namespace
} // namespace fg::test
