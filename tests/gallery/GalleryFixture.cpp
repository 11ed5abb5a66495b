// SPDX-License-Identifier: GPL-3.0-or-later
#include "GalleryFixture.h"

#include "app/ProjectDescription.h"

#include <QApplication>

namespace fg::test {
namespace {

// Cuts the fixed prefix off each name and reads the rest as a number, so "Picture12" with prefix
// length 7 gives 12. A suffix that is not a number reads as 0, and names that give the same number
// count once in the set.
std::set<int> numbersOf(const QStringList& names, qsizetype prefixLength) {
    std::set<int> numbers;
    for (const QString& name : names)
        numbers.insert(name.mid(prefixLength).toInt());
    return numbers;
}

// Puts a space before each number, so PrintTo shows a state as {P 1 3; L 2; list shown ["…"]}.
void print(const std::set<int>& numbers, std::ostream* out) {
    for (const int n : numbers)
        *out << ' ' << n;
}

} // namespace

QString picture(int number) {
    return QStringLiteral("Picture%1").arg(number);
}
QString line(int number) {
    return QStringLiteral("Line%1").arg(number);
}

void PrintTo(const GalleryState& state, std::ostream* out) {
    *out << "{P";
    print(state.portraits, out);
    *out << "; L";
    print(state.lines, out);
    *out << "; list " << (state.listShown ? "shown" : "hidden") << " [";
    for (const std::string& text : state.list)
        *out << '"' << text << '"';
    *out << "]}";
}

// The parameter named nameOf hides the free function, so the call is qualified. A negative value
// falls back to the click's own portrait, and an empty name leaves the expected list empty rather
// than holding one empty line.
GalleryState viewOf(const ClickCase& click, bool listShown, int nameOf) {
    const std::string name = fg::test::nameOf(nameOf < 0 ? click.portrait : nameOf);
    GalleryState view{{click.portraits.begin(), click.portraits.end()},
                      kAlwaysShownLines,
                      listShown,
                      name.empty() ? std::vector<std::string>{} : std::vector{name}};
    // The lines that every view keeps come first, and the click's lines are merged into them, so
    // lines that appear in both count once.
    view.lines.insert(click.lines.begin(), click.lines.end());
    return view;
}

FormWindow& GalleryTest::open() {
    return open(app::projectDescription());
}

FormWindow& GalleryTest::open(ProjectDescription project) {
    // Every other member dereferences gallery_, so a test must call open before it reads state or
    // clicks.
    gallery_ = &start(std::move(project));
    return *gallery_;
}

// Portrait names are cut after "Picture" (7 characters) and line names after "Line" (4
// characters).
GalleryState GalleryTest::state() const {
    GalleryState s;
    s.portraits = numbersOf(visibleNames(*gallery_, ControlKind::Portrait), 7);
    s.lines = numbersOf(visibleNames(*gallery_, ControlKind::Line), 4);
    s.listShown = shows(*gallery_, QStringLiteral("List1"));
    for (const QString& text : listLines(*gallery_))
        s.list.push_back(text.toStdString());
    return s;
}

::testing::AssertionResult GalleryTest::clickPortrait(int portrait) {
    // Checks visibility first, so a hidden portrait is never clicked at a spot where something
    // else lies.
    if (!shows(*gallery_, picture(portrait)))
        return ::testing::AssertionFailure()
               << "Picture" << portrait << " is not visible to be clicked";
    click(*gallery_, centreOf(*gallery_, picture(portrait)));
    // A click must leave no counted references behind; otherwise this fails and names the
    // portrait.
    if (CountedReference::outstanding() != 0)
        return ::testing::AssertionFailure()
               << "references outstanding after the click on Picture" << portrait;
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult GalleryTest::clickAlong(const std::vector<int>& portraits) {
    // Stops at the first failing click and returns that click's failure message.
    for (const int portrait : portraits)
        if (auto clicked = clickPortrait(portrait); !clicked)
            return clicked;
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult GalleryTest::walkToViewOf(int portrait) {
    // routeTo gives the portraits that lead to the target, and the target itself is clicked last.
    std::vector<int> route = routeTo(portrait);
    route.push_back(portrait);
    return clickAlong(route);
}

void GalleryTest::raiseClick(int portrait) {
    // Goes past the window's input path and raises the event straight on the instance.
    form().raise(picture(portrait), Event::Click);
    EXPECT_EQ(CountedReference::outstanding(), 0) << "after the click on Picture" << portrait;
}

WhenModalShows::WhenModalShows(const QWidget& gallery, std::function<void(QWidget& modal)> during) {
    // The timer fires from whichever event loop is running, including the modal window's nested
    // loop, so `during` runs inside that loop.
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this, &gallery, during = std::move(during)] {
        if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible()) {
            // Stopped before `during` runs, so it runs only once even if `during` processes events
            // itself.
            timer_.stop();
            ran_ = true;
            during(*modal);
        } else if (elapsed_.hasExpired(2000)) {
            timer_.stop();
            ADD_FAILURE() << "no modal window showed";
            // Closing the stray windows lets a loop that was started without modality return, so
            // the test does not hang.
            for (QWidget* window : QApplication::topLevelWidgets())
                if (window != &gallery && window->isVisible())
                    window->close();
        }
    });
    elapsed_.start();
    timer_.start();
}

ModalGuard::ModalGuard(const QWidget& gallery) {
    timer_.setInterval(5);
    // The timer is never stopped, so it keeps closing windows until the guard is destroyed.
    // `gallery` is held by reference and must outlive the guard.
    QObject::connect(&timer_, &QTimer::timeout, [this, &gallery] {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window != &gallery && window->isVisible()) {
                opened_ = true;
                window->close();
            }
    });
    timer_.start();
}

} // namespace fg::test
