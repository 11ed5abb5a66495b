// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader and switch access see through Qt's accessibility interfaces: each
// portrait named after the person the program names for it, a button where it reacts to a
// click; the info list's lines; each window's caption; an announcement when the view or the
// list's lines change; and the portraits' actions.

#include "tests/gallery/GalleryFixture.h"
#include "tests/trees/TreeWindowTest.h"
#include "tests/trees/TreeWindows.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <map>

namespace fg::test {
namespace {

// The action of the five portraits whose double-click opens a family tree.
const QString kOpenTree = QStringLiteral("Stammbaum öffnen");

QAccessibleInterface* accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

class Accessibility : public GalleryTest {};

// What a screen reader calls the portraits for which no window writes a name: the name of
// the person they show, or how that person stands to the nearest one with a name.
const std::map<QString, QString> kNamesNoWindowWrites = {
    {"Form1.Picture26", "Name unbekannt (Elternteil von Hinrich Johann Ohlsen)"},
    {"Form1.Picture27", "Name unbekannt (Elternteil von Hinrich Johann Ohlsen)"},
    {"Form1.Picture28", "Name unbekannt (Elternteil von Grete Ohlsen)"},
    {"Form1.Picture29", "Name unbekannt (Elternteil von Grete Ohlsen)"},
    {"Form1.Picture30", "Name unbekannt (Elternteil von Ute Hollmann)"},
    {"Form1.Picture37", "Name unbekannt (aus der Familie von Renate Luise Hollmann)"},
    {"Form1.Picture38", "Name unbekannt (aus der Familie von Renate Luise Hollmann)"},
    {"Form1.Picture39", "Name unbekannt (aus der Familie von Renate Luise Hollmann)"},
    {"Form1.Picture40", "Name unbekannt (aus der Familie von Renate Luise Hollmann)"},
    {"Form1.Picture47", "Christa Beermann"},
    {"Form1.Picture48", "Uwe Schröder"},
    {"Form1.Picture49", "Nils Schröder"},
    {"Form2.Picture22", "Ludwig Brückner"},
    {"Form2.Picture23", "Auguste Brückner"},
    {"Form2.Picture24", "Luise Vogt"},
    {"Form4.Picture26", "Name unbekannt (Elternteil von Hinrich Johann Ohlsen)"},
    {"Form4.Picture27", "Name unbekannt (Elternteil von Hinrich Johann Ohlsen)"},
    {"Form4.Picture28", "Name unbekannt (Elternteil von Grete Ohlsen)"},
    {"Form4.Picture29", "Name unbekannt (Elternteil von Grete Ohlsen)"},
};

QString nameNoWindowWrites(const QString& window, const QString& portrait) {
    const auto found = kNamesNoWindowWrites.find(window + u'.' + portrait);
    return found == kNamesNoWindowWrites.end() ? QString() : found->second;
}

TEST_F(Accessibility, GalleryPortraitsAreNamedAfterThePersonTheyShow) {
    open();
    for (int number = 1; number <= 57; ++number) {
        SCOPED_TRACE("Picture" + std::to_string(number));
        QWidget* widget = gallery().widgetOf(picture(number));
        ASSERT_NE(widget, nullptr);
        QAccessibleInterface* portrait = accessible(widget);
        ASSERT_NE(portrait, nullptr);
        const ClickCase* click = clickCase(number);
        EXPECT_EQ(portrait->role(), click ? QAccessible::Button : QAccessible::Graphic);
        // The name that the portrait's click writes, where it writes one.
        QString expected = nameNoWindowWrites(QStringLiteral("Form1"), picture(number));
        if (click && click->kind != Kind::WithoutName) {
            raiseClick(number);
            expected = listLines(gallery()).value(0);
            ASSERT_FALSE(expected.isEmpty());
        }
        EXPECT_FALSE(expected.isEmpty()) << "a portrait without a name";
        EXPECT_EQ(portrait->text(QAccessible::Name), expected);
    }
    EXPECT_EQ(accessible(&gallery())->text(QAccessible::Name), gallery().windowTitle());
}

// The descriptions change with the view and the lines, which is what Qt announces to a screen
// reader (seen over AT-SPI in the end-to-end tests; here no platform bridge listens).
TEST_F(Accessibility, TheViewAndTheListAreDescribedAndTheListExposesItsLines) {
    open();
    ASSERT_TRUE(clickPortrait(1));
    const QString name = listLines(gallery()).value(0);
    const QString view = gallery().accessibleDescription();
    EXPECT_TRUE(view.startsWith(QStringLiteral("Zu sehen: "))) << view.toStdString();
    EXPECT_TRUE(view.contains(name)) << view.toStdString();

    QWidget* list = gallery().widgetOf(QStringLiteral("List1"));
    EXPECT_EQ(list->accessibleDescription(), name);
    QAccessibleInterface* lines = accessible(list);
    ASSERT_NE(lines, nullptr);
    EXPECT_EQ(lines->role(), QAccessible::List);
    ASSERT_EQ(lines->childCount(), 1);
    EXPECT_EQ(lines->child(0)->text(QAccessible::Name), name);

    // The background click hides the list: nothing of it is described; the view stays.
    click(gallery(), {860, 60});
    EXPECT_EQ(list->accessibleDescription(), QString());
    EXPECT_EQ(gallery().accessibleDescription(), view);
}

TEST_F(Accessibility, PressAndOpenTreeActionsRunTheHandlers) {
    open();
    QAccessibleActionInterface* actions =
        accessible(gallery().widgetOf(picture(1)))->actionInterface();
    ASSERT_NE(actions, nullptr);
    EXPECT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    EXPECT_TRUE(actions->actionNames().contains(kOpenTree));
    EXPECT_FALSE(accessible(gallery().widgetOf(picture(2)))
                     ->actionInterface()
                     ->actionNames()
                     .contains(kOpenTree));

    actions->doAction(QAccessibleActionInterface::pressAction());
    processEvents();
    const GalleryState clicked = state();
    EXPECT_EQ(clicked, viewOf(*clickCase(1), true));

    bool opened = false;
    WhenModalShows form2(gallery(), [&](QWidget& modal) {
        opened = true;
        auto& window = static_cast<FormWindow&>(modal);
        // In the tree, the focus action points at the portrait: its lines show.
        QAccessibleInterface* root = accessible(window.widgetOf(picture(1)));
        EXPECT_EQ(root->role(), QAccessible::Graphic);
        root->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
        processEvents();
        const ListState list = listState(window);
        EXPECT_TRUE(list.shown);
        ASSERT_EQ(list.lines.size(), hoverCount("Form2", picture(1)));
        EXPECT_EQ(root->text(QAccessible::Name), list.lines.front());
        EXPECT_EQ(accessible(&window)->text(QAccessible::Name), window.windowTitle());
        modal.close();
    });
    actions->doAction(kOpenTree);
    processEvents();
    EXPECT_TRUE(opened);
    EXPECT_EQ(state(), clicked) << "the open-tree action's click shows the family shown";
    EXPECT_TRUE(reports.empty());
}

// Switch access and voice control act on a window only while it takes input: under an open
// family tree the gallery's portraits run no handler, also one asked for just before the
// tree opened, and open no second tree.
TEST_F(Accessibility, AWindowUnderAFamilyTreeTakesNoAction) {
    open();
    ASSERT_TRUE(clickPortrait(1));
    const GalleryState before = state();
    auto actionsOf = [&](int number) {
        return accessible(gallery().widgetOf(picture(number)))->actionInterface();
    };
    bool opened = false;
    WhenModalShows form2(gallery(), [&](QWidget& modal) {
        opened = true;
        processEvents();
        EXPECT_EQ(state(), before) << "the press asked for before Form2 opened";
        // A second family tree that opened all the same is closed, and seen.
        QWidget* second = nullptr;
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&] {
            for (QWidget* window : QApplication::topLevelWidgets())
                if (window != &gallery() && window != &modal && window->isVisible()) {
                    second = window;
                    window->close();
                }
        });
        closer.start(5);
        actionsOf(5)->doAction(QAccessibleActionInterface::pressAction());
        actionsOf(3)->doAction(QAccessibleActionInterface::pressAction());
        actionsOf(5)->doAction(kOpenTree);
        processEvents();
        EXPECT_EQ(state(), before);
        EXPECT_EQ(second, nullptr) << "a second family tree opened";
        modal.close();
    });
    actionsOf(1)->doAction(kOpenTree);
    actionsOf(5)->doAction(QAccessibleActionInterface::pressAction());
    processEvents();
    EXPECT_TRUE(opened);
    EXPECT_EQ(state(), before);
    EXPECT_TRUE(reports.empty());

    // Once the tree is closed the gallery acts again.
    actionsOf(5)->doAction(QAccessibleActionInterface::pressAction());
    processEvents();
    EXPECT_EQ(state(), viewOf(*clickCase(5), true));
}

class TreeAccessibility : public TreeWindowTest {};

TEST_F(TreeAccessibility, TreePortraitsAreNamedAfterThePersonTheyShow) {
    for (const TreeWindow& tree : treeWindows()) {
        SCOPED_TRACE(tree.name);
        inTreeWindow(tree.name, [&](FormWindow& window) {
            for (const SceneRecord& r : window.scene().controls) {
                if (r.kind != ControlKind::Portrait)
                    continue;
                SCOPED_TRACE(r.name.toStdString());
                // The first line the portrait lists, where it lists lines.
                QString expected = nameNoWindowWrites(QLatin1String(tree.name), r.name);
                if (hoverCount(tree.name, r.name) > 0) {
                    moveTo(window, boxOf(window, r.name).center());
                    expected = listState(window).lines.value(0);
                    ASSERT_FALSE(expected.isEmpty());
                }
                EXPECT_FALSE(expected.isEmpty()) << "a portrait without a name";
                EXPECT_EQ(accessible(window.widgetOf(r.name))->text(QAccessible::Name), expected);
            }
        });
    }
}

// A window without a Load handler describes who is in view as it opens, before any event: a
// screen reader hears the people of a family tree as the window comes up.
TEST_F(TreeAccessibility, ATreeWindowSaysWhoIsInViewAsItOpens) {
    for (const TreeWindow& tree : treeWindows()) {
        SCOPED_TRACE(tree.name);
        inTreeWindow(tree.name, [&](FormWindow& window) {
            const QString description = window.accessibleDescription();
            EXPECT_TRUE(description.startsWith(QStringLiteral("Zu sehen: ")))
                << description.toStdString();
            for (const SceneRecord& r : window.scene().controls) {
                if (r.kind != ControlKind::Portrait || hoverCount(tree.name, r.name) == 0)
                    continue;
                const QString name = accessible(window.widgetOf(r.name))->text(QAccessible::Name);
                EXPECT_TRUE(description.contains(name)) << r.name.toStdString();
            }
            EXPECT_FALSE(listState(window).shown);
        });
    }
}

// The focus action shows the portrait's lines also where no focus event comes: on the portrait
// that holds the focus already, and in a window that is not the active one, as when the
// assistive technology's window is active or the desktop activates no window.
TEST_F(TreeAccessibility, TheFocusActionShowsTheLinesWhereNoFocusEventComes) {
    inTreeWindow("Form2", [&](FormWindow& window) {
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        QWidget* focused = QApplication::focusWidget();
        ASSERT_TRUE(focused && focused->window() == &window);
        ASSERT_FALSE(listState(window).shown) << "the focus that came with the window";
        accessible(focused)->actionInterface()->doAction(
            QAccessibleActionInterface::setFocusAction());
        const ListState own = listState(window);
        EXPECT_TRUE(own.shown);
        EXPECT_EQ(own.lines.value(0), accessible(focused)->text(QAccessible::Name));

        QApplication::setActiveWindow(nullptr);
        QAccessibleInterface* picture12 = accessible(window.widgetOf(picture(12)));
        picture12->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
        const ListState other = listState(window);
        EXPECT_TRUE(other.shown);
        EXPECT_EQ(other.lines.size(), hoverCount("Form2", picture(12)));
        EXPECT_EQ(other.lines.value(0), picture12->text(QAccessible::Name));
    });
}

} // namespace
} // namespace fg::test
