// SPDX-License-Identifier: GPL-3.0-or-later
// Finding a person by name, with keys as the user types them: in the gallery Return shows
// the person's family as a click on their portrait does, or opens the family tree that
// lists their facts; in a family tree it shows their facts and puts the focus on their
// portrait. Escape leaves everything as it was, and a name that fits nobody says so.

#include "ActionsFixture.h"
#include "tests/trees/TreeWindows.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>

namespace fg::test {
namespace {

// The find field of a window, while it shows.
QLineEdit* findField(const QWidget& window) {
    for (QLineEdit* field : window.findChildren<QLineEdit*>())
        if (field->isVisible() && field->accessibleName() == QStringLiteral("Person suchen"))
            return field;
    return nullptr;
}

// The names the field offers as it completes, as the list shows them.
QStringList offered(const QLineEdit& field) {
    QStringList names;
    const QAbstractItemView* list = field.completer() ? field.completer()->popup() : nullptr;
    if (!list || !list->isVisible())
        return names;
    for (int row = 0; row < list->model()->rowCount(); ++row)
        names << list->model()->index(row, 0).data().toString();
    return names;
}

bool saysNobody(const QLineEdit& field) {
    for (const QLabel* note : field.findChildren<QLabel*>())
        if (note->isVisible() && note->text() == QStringLiteral("Niemand gefunden"))
            return field.accessibleDescription() == note->text();
    return false;
}

QString focusName(const FormWindow& window) {
    return controlOf(window, QApplication::focusWidget());
}

// Opens the field with Ctrl+F, types, takes the `down`th entry of the list by the arrow key
// (none: the best match) and presses Return.
void find(QWidget& window, const QString& name, int down = 0) {
    key(window, Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(findField(window)) << "Ctrl+F shows no field";
    type(window, name);
    for (int i = 0; i < down; ++i)
        key(window, Qt::Key_Down);
    key(window, Qt::Key_Return);
    EXPECT_FALSE(findField(window)) << "the field stays after Return";
}

// Closes any modal window that shows while it lives, and tells whether one did: a find that
// opens a tree by mistake fails instead of waiting for ever. (The list of names is a popup,
// no modal window.)
class NoModalWindow {
public:
    NoModalWindow() {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                opened_ = true;
                modal->close();
            }
        });
        timer_.start(5);
    }
    bool opened() const { return opened_; }

private:
    QTimer timer_;
    bool opened_ = false;
};

struct GalleryFind {
    const char* typed;
    int down;     // arrow presses in the list
    int portrait; // whose click shows the same
};

void PrintTo(const GalleryFind& f, std::ostream* out) {
    *out << '"' << f.typed << "\" " << f.down << " down";
}

class FindInTheGallery : public ActionsTest, public ::testing::WithParamInterface<GalleryFind> {};

INSTANTIATE_TEST_SUITE_P(Names, FindInTheGallery,
                         ::testing::Values(GalleryFind{"Karl", 0, 1}, GalleryFind{"karl", 2, 3},
                                           GalleryFind{"weiss", 0, 33},
                                           GalleryFind{"Stolze geb. Vogt", 0, 12},
                                           GalleryFind{"ludwig 1924", 0, 17},
                                           GalleryFind{"Juergen", 0, 57},
                                           GalleryFind{"renate", 0, 5}));

// The view, the list and the history step, as the click: the screen is the one the click
// gives, with no focus frame where the click shows none, and Alt+Left goes back to the start.
TEST_P(FindInTheGallery, ShowsTheFamilyAsAClickOnThePortrait) {
    openActive();
    const NoModalWindow noTree;
    const GalleryState start = state();
    find(gallery(), QString::fromUtf8(GetParam().typed), GetParam().down);
    EXPECT_FALSE(noTree.opened());
    const ClickCase& click = *clickCase(GetParam().portrait);
    EXPECT_EQ(state(), viewOf(click, true));
    const QImage found = grab(gallery());

    key(gallery(), Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(state(), start);

    // The same family by the mouse alone, in a new run.
    openActive();
    ASSERT_TRUE(walkToViewOf(GetParam().portrait));
    ASSERT_TRUE(clickPortrait(GetParam().portrait));
    EXPECT_EQ(grab(gallery()), found) << "the screen differs from the click's";
    found.save("/tmp/dbg-found.png");
    EXPECT_TRUE(reports.empty());
}

struct TreeFind {
    const char* typed;
    const char* window;
    const char* portrait;
};

void PrintTo(const TreeFind& f, std::ostream* out) {
    *out << '"' << f.typed << '"';
}

class FindInATree : public ActionsTest, public ::testing::WithParamInterface<TreeFind> {};

// People whose gallery portrait shows no family of theirs, or who have none.
INSTANTIATE_TEST_SUITE_P(Names, FindInATree,
                         ::testing::Values(TreeFind{"Johann Vogt", "Form2", "Picture4"},
                                           TreeFind{"sabine", "Form5", "Picture3"},
                                           TreeFind{"Tobias", "Form2", "Picture2"},
                                           TreeFind{"Uwe", "Form5", "Picture8"}));

TEST_P(FindInATree, OpensTheTreeWithTheirFactsAndTheFocusOnTheirPortrait) {
    openActive();
    const GalleryState start = state();
    bool opened = false;
    WhenModalShows tree(gallery(), [&](QWidget& modal) {
        opened = true;
        auto& window = static_cast<FormWindow&>(modal);
        EXPECT_EQ(window.scene().window.name, QLatin1String(GetParam().window));
        const QStringList facts = hoverTexts(GetParam().window, QLatin1String(GetParam().portrait));
        EXPECT_TRUE(QTest::qWaitFor([&] { return listState(window).shown; }));
        EXPECT_EQ(listState(window), (ListState{true, facts}));
        // The focus is the window's as soon as the window is the active one.
        const QLatin1String portrait(GetParam().portrait);
        EXPECT_TRUE(QTest::qWaitFor([&] { return focusName(window) == portrait; }));
        EXPECT_EQ(focusName(window), portrait) << "the focus is not on the portrait";
        modal.close();
    });
    find(gallery(), QString::fromUtf8(GetParam().typed));
    EXPECT_TRUE(opened);
    EXPECT_EQ(state(), start) << "the gallery behind stays as it was";
    EXPECT_TRUE(reports.empty());
}

using FindField = ActionsTest;

TEST_F(FindField, CompletesFromEveryNameAndSaysWhenNobodyFits) {
    openActive();
    key(gallery(), Qt::Key_F, Qt::ControlModifier);
    QLineEdit* field = findField(gallery());
    ASSERT_TRUE(field);
    EXPECT_EQ(QApplication::focusWidget(), field);
    type(gallery(), QStringLiteral("bruckner"));
    EXPECT_EQ(offered(*field),
              (QStringList{"Ludwig Brückner", "Auguste Brückner", "Otto Brückner (* 1893)",
                           "Karl Brückner Dr. (* 1921)", "Ludwig Brückner (* 1924)",
                           "Klaus Brückner", "Heike Brückner", "Jan Brückner",
                           "Peter Karl Brückner Dipl.-Ing. (* 1947)", "Tobias Brückner (* 1975)"}));
    EXPECT_FALSE(saysNobody(*field));

    const GalleryState start = state();
    field->clear();
    type(gallery(), QStringLiteral("xyz"));
    EXPECT_TRUE(offered(*field).isEmpty());
    EXPECT_TRUE(saysNobody(*field));
    key(gallery(), Qt::Key_Return);
    EXPECT_EQ(findField(gallery()), field) << "Return on nobody keeps the field";
    EXPECT_EQ(state(), start);
    EXPECT_TRUE(reports.empty());
}

// Escape, with the list of names open or not, and Backspace in the field change nothing of
// the view: not the portraits, the list, the history or where the focus was.
TEST_F(FindField, EscapeAndBackspaceLeaveTheViewAsItWas) {
    openActive();
    ASSERT_TRUE(clickPortrait(1));
    ASSERT_TRUE(clickPortrait(11));
    const GalleryState otto = state();
    key(gallery(), Qt::Key_Tab);
    const QString focus = focusName(gallery());
    ASSERT_FALSE(focus.isEmpty()) << "no control has the focus";

    for (const QString& typed : {QString(), QStringLiteral("ka")}) {
        key(gallery(), Qt::Key_F, Qt::ControlModifier);
        type(gallery(), typed);
        EXPECT_EQ(offered(*findField(gallery())).isEmpty(), typed.isEmpty());
        key(gallery(), Qt::Key_Backspace);
        key(gallery(), Qt::Key_Backspace);
        EXPECT_EQ(state(), otto) << "Backspace in the field went back";
        key(gallery(), Qt::Key_Escape);
        EXPECT_FALSE(findField(gallery()));
        EXPECT_EQ(state(), otto);
        EXPECT_EQ(focusName(gallery()), focus);
    }
    // The history is as it was: one step back is Karl's family.
    key(gallery(), Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(state(), viewOf(*clickCase(1), true));
    EXPECT_TRUE(reports.empty());
}

// The first year in a portrait's lines, which its label carries too.
QString yearIn(const QStringList& lines) {
    static const QRegularExpression year(QStringLiteral("\\b(1[89][0-9][0-9])\\b"));
    for (const QString& line : lines.mid(1))
        if (const auto match = year.match(line); match.hasMatch())
            return match.captured(1);
    return {};
}

// What the user types to find a portrait's person in a tree window: the name line and a year
// of theirs, or where a namesake still comes first, the whole entry as the list shows it.
QString typedFor(const HoverLines& row) {
    if (row.window == std::string_view("Form6") && row.portrait == std::string_view("Picture18"))
        return QStringLiteral("Wilhelm Hollmann (Sohn von Wilhelm und Sophie)");
    const QStringList lines = row.texts();
    return (lines.front() + u' ' + yearIn(lines)).trimmed();
}

using FindInTreeWindows = TreeActionsTest;

// Every portrait that lists facts, found by its name in its own window: the list shows what
// the pointer over it shows, and the focus is on it.
TEST_F(FindInTreeWindows, EveryPortraitWithFactsIsFoundByItsName) {
    for (const TreeWindow& tree : treeWindows()) {
        inTreeWindow(tree.name, [&](FormWindow& window) {
            activate(window);
            for (const HoverLines& row : hoverLines()) {
                if (row.window != std::string_view(tree.name))
                    continue;
                SCOPED_TRACE(std::string(row.window) + ' ' + row.portrait);
                find(window, typedFor(row));
                EXPECT_EQ(listState(window), (ListState{true, row.texts()}));
                EXPECT_EQ(focusName(window), QLatin1String(row.portrait));
            }
        });
    }
    EXPECT_TRUE(reports.empty());
}

TEST_F(FindInTreeWindows, FindsOnlyTheWindowsOwnPeople) {
    inTreeWindow("Form4", [&](FormWindow& window) {
        activate(window);
        key(window, Qt::Key_F, Qt::ControlModifier);
        type(window, QStringLiteral("vogt"));
        QLineEdit* field = findField(window);
        ASSERT_TRUE(field);
        EXPECT_TRUE(saysNobody(*field)) << "Form4 shows no Vogt";
        key(window, Qt::Key_Escape);
        EXPECT_FALSE(listState(window).shown);
    });
    EXPECT_TRUE(reports.empty());
}

} // namespace
} // namespace fg::test
