// SPDX-License-Identifier: GPL-3.0-or-later
// A long, seeded, random stream of mixed input, as a user mixes mouse, keyboard and touch:
// on the gallery clicks, double-clicks, drags, pointer moves and taps; Tab and Shift+Tab,
// Space, Return and Ctrl+Return on the focused portrait, Escape; Alt+Left, Alt+Right and
// Backspace, and the mouse's back and forward buttons. In the family-tree windows pointer
// moves, clicks, taps, Tab and Shift+Tab with the keys that click, and closes, among them a
// close followed at once by a double-click on an opener; and closes of the gallery while a
// tree window is open, which it refuses. After every event the windows must show what the
// model allows, read off their widgets; Tab must move the focus to the next control in view
// in TabIndex order; no reference may be held and nothing may be reported. At the end
// resident memory may not have grown by more than 2 MiB since the warm-up.
//
// FG_SOAK_EVENTS (default 100000) and FG_SOAK_SEED set the length and the seed;
// FG_SOAK_MIN_OPENINGS, how many tree-window openings the stream must at least have made;
// FG_SOAK_INPUT=x sends the input through the X server (SoakInput.h).

#include "SoakInput.h"
#include "SoakModel.h"
#include "tests/trees/TreeWindowTest.h"
#include "tests/trees/TreeWindows.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeySequence>
#include <QScopeGuard>
#include <QStyleHints>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <deque>
#include <functional>
#include <malloc.h>
#include <optional>
#include <random>

namespace fg::test {
namespace {

constexpr long kGrowthBoundKiB = 2048;

// Resident memory once the allocator has given its free pages back, so that what is freed
// counts as freed.
long residentKiB() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    malloc_trim(0);
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine())
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').front().toLong();
    return 0;
}

int environmentNumber(const char* name, int fallback) {
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

const char* treeOpenedBy(int portrait) {
    for (const TreeOpening& opening : treeOpenings())
        if (opening.portrait == portrait)
            return opening.window;
    return nullptr;
}

int numberOf(const QString& portrait) {
    return portrait.startsWith(QLatin1String("Picture")) ? portrait.mid(7).toInt() : 0;
}

// The control whose widget it is; empty for none.
// The control that Tab moves the focus to from `from`: the next one (or with Shift the one
// before) in TabIndex order among the controls in view, round the end.
QString tabTarget(const FormWindow& window, const QString& from, bool forward,
                  const std::function<bool(const QString&)>& inView) {
    std::vector<const SceneRecord*> order;
    for (const SceneRecord& r : window.scene().controls)
        if (r.kind != ControlKind::Line && (r.name == from || inView(r.name)))
            order.push_back(&r);
    std::ranges::sort(order, {}, &SceneRecord::tabIndex);
    const auto at = std::ranges::find(order, from, &SceneRecord::name);
    if (at == order.end())
        return {};
    const auto index = std::size_t(at - order.begin());
    const std::size_t next =
        forward ? (index + 1) % order.size() : (index + order.size() - 1) % order.size();
    return order[next]->name;
}

// The input, with the last events it gave written down for the report of a failure.
class RecordedInput : public SoakInput {
public:
    explicit RecordedInput(std::unique_ptr<SoakInput> input) : inner_(std::move(input)) {}

    QString lastEvents() const { return QStringList(trail_.begin(), trail_.end()).join(u"; "); }

    const char* name() const override { return inner_->name(); }
    void click(QWidget& w, QPoint at) override { note(w, "click", at), inner_->click(w, at); }
    void doubleClick(QWidget& w, QPoint at) override {
        note(w, "double-click", at), inner_->doubleClick(w, at);
    }
    void press(QWidget& w, QPoint at) override { note(w, "press", at), inner_->press(w, at); }
    void release(QWidget& w, QPoint at) override { note(w, "release", at), inner_->release(w, at); }
    void move(QWidget& w, QPoint at, Qt::KeyboardModifiers held) override {
        note(w, "move", at), inner_->move(w, at, held);
    }
    void giveKeyboard(QWidget& w) override { inner_->giveKeyboard(w); }
    void key(QWidget& w, Qt::Key key, Qt::KeyboardModifiers modifiers) override {
        const auto* focus = w.focusWidget();
        note(w, QKeySequence(int(modifiers) | key).toString() + QStringLiteral(" on ") +
                    (focus ? controlOf(static_cast<FormWindow&>(w), focus) : QStringLiteral("-")));
        inner_->key(w, key, modifiers);
    }
    void sideButton(QWidget& w, QPoint at, Qt::MouseButton button) override {
        note(w, button == Qt::BackButton ? "back button" : "forward button", at);
        inner_->sideButton(w, at, button);
    }
    bool timesDoubleClicks() const override { return inner_->timesDoubleClicks(); }
    bool canTap() const override { return inner_->canTap(); }
    void tap(QWidget& w, QPoint at) override { note(w, "tap", at), inner_->tap(w, at); }
    void close(QWidget& w) override { note(w, QStringLiteral("close")), inner_->close(w); }

private:
    void note(QWidget& window, const char* what, QPoint at) {
        const QString under = controlOf(static_cast<FormWindow&>(window), window.childAt(at));
        note(window, QStringLiteral("%1 %2 (%3, %4)")
                         .arg(QLatin1String(what), under.isEmpty() ? QStringLiteral("-") : under)
                         .arg(at.x())
                         .arg(at.y()));
    }
    void note(QWidget& window, const QString& what) {
        trail_.push_back(static_cast<FormWindow&>(window).scene().window.name + u' ' + what);
        if (trail_.size() > 12)
            trail_.pop_front();
    }

    std::unique_ptr<SoakInput> inner_;
    std::deque<QString> trail_;
};

struct Counts {
    long clicks = 0, doubleClicks = 0, drags = 0, moves = 0, taps = 0, keys = 0, sideButtons = 0,
         closes = 0, refusedCloses = 0, openings = 0, fastReopenings = 0;
};

class Soak : public GalleryTest {
protected:
    void SetUp() override {
        GalleryTest::SetUp();
        events_ = environmentNumber("FG_SOAK_EVENTS", 100000);
        seed_ = unsigned(environmentNumber("FG_SOAK_SEED", 20261212));
        random_.seed(seed_);
        warmUpAt_ = events_ - events_ / 10;
        input_ = std::make_unique<RecordedInput>(SoakInput::make());
        clock_.start();
        // Qt's input path stamps mouse events with a counter of its own and touch events
        // with the clock. Far ahead of the clock, no mouse press makes a double-click with a
        // tap; only two taps in a row can, which the stream never makes at one place.
        QTest::lastMouseTimestamp += 1000000000;
    }

    // ---- the gallery --------------------------------------------------------------------

    void driveGallery() {
        while (remaining_ > 0 && !failed_) {
            // The warm-up ends in the gallery, with no family tree open.
            if (remaining_ <= warmUpAt_ && warmUpKiB_ == 0)
                warmUpKiB_ = residentKiB();
            const int choice = pick(100);
            if (choice < 28)
                clickPortrait(false);
            else if (choice < 33)
                clickPortrait(true);
            else if (choice < 40)
                clickBackground();
            else if (choice < 43)
                drag();
            else if (choice < 45)
                clickList();
            else if (choice < 60)
                move(gallery(), randomPoint(gallery()));
            else if (choice < 64)
                tapGallery();
            else if (choice < 76)
                tab(gallery(), nullptr);
            else if (choice < 86)
                enterOnFocus();
            else if (choice < 88)
                key(gallery(), Qt::Key_Escape); // the gallery is no modal window
            else if (choice < 97)
                history();
            else
                sideButton();
            checkGallery();
        }
    }

    void clickPortrait(bool twice) {
        const int portrait = any(model_.visiblePortraits());
        const QPoint at = pressPoint(gallery(), boxOf(gallery(), picture(portrait)));
        model_.click(portrait);
        count(twice ? counts_.doubleClicks : counts_.clicks);
        if (!twice) {
            input_->click(gallery(), at);
            return;
        }
        if (const char* opens = treeOpenedBy(portrait))
            driveWhenOpen(opens);
        input_->doubleClick(gallery(), at);
    }

    void clickBackground() {
        const QPoint at = galleryBackgroundPoint();
        model_.backgroundClick();
        count(counts_.clicks);
        pressedAt(gallery(), at);
        input_->click(gallery(), at);
    }

    // A press on a portrait and its release on the background: no click.
    void drag() {
        const int portrait = any(model_.visiblePortraits());
        count(counts_.drags);
        input_->press(gallery(), pressPoint(gallery(), boxOf(gallery(), picture(portrait))));
        input_->release(gallery(), galleryBackgroundPoint());
    }

    void clickList() {
        if (!model_.listShown())
            return;
        count(counts_.clicks);
        input_->click(gallery(), pressPoint(gallery(), boxOf(gallery(), QStringLiteral("List1"))));
    }

    // A tap on a portrait is its click, on the background a click there.
    void tapGallery() {
        if (!input_->canTap())
            return clickPortrait(false);
        count(counts_.taps);
        if (pick(4) == 0) {
            const QPoint at = galleryBackgroundPoint();
            if (!mayTap(gallery(), at))
                return;
            model_.backgroundClick();
            tap(gallery(), at);
            return;
        }
        const int portrait = any(model_.visiblePortraits());
        const QPoint at = inside(boxOf(gallery(), picture(portrait)));
        if (!mayTap(gallery(), at))
            return;
        model_.click(portrait);
        tap(gallery(), at);
    }

    // Space or Return clicks the focused portrait, Ctrl+Return double-clicks it; on the list,
    // or with no focus, they do nothing.
    void enterOnFocus() {
        input_->giveKeyboard(gallery());
        const int focused = numberOf(controlOf(gallery(), gallery().focusWidget()));
        const int choice = pick(10);
        const bool twice = choice < 3;
        const Qt::Key key = choice % 2 ? Qt::Key_Space : Qt::Key_Return;
        if (focused != 0) {
            model_.click(focused);
            if (const char* opens = treeOpenedBy(focused); opens && twice)
                driveWhenOpen(opens);
        }
        this->key(gallery(), twice ? Qt::Key_Return : key,
                  twice ? Qt::ControlModifier : Qt::NoModifier);
    }

    void history() {
        const int choice = pick(3);
        if (choice == 2) {
            model_.forward();
            return key(gallery(), Qt::Key_Right, Qt::AltModifier);
        }
        model_.back();
        key(gallery(), choice ? Qt::Key_Left : Qt::Key_Backspace,
            choice ? Qt::AltModifier : Qt::NoModifier);
    }

    // The mouse's back and forward buttons, anywhere over the gallery: no clicks.
    void sideButton() {
        const bool back = pick(2);
        back ? model_.back() : model_.forward();
        count(counts_.sideButtons);
        input_->sideButton(gallery(), randomPoint(gallery()),
                           back ? Qt::BackButton : Qt::ForwardButton);
    }

    QPoint galleryBackgroundPoint() {
        for (;;) {
            const QPoint p = randomPoint(gallery());
            bool covered = gallery().childAt(p) != nullptr;
            for (const int portrait : model_.visiblePortraits())
                covered |= boxOf(gallery(), picture(portrait)).adjusted(-1, -1, 1, 1).contains(p);
            if (!covered && farFromRecentPresses(gallery(), p, kTapsApart))
                return p;
        }
    }

    bool galleryShows(const QString& control) const {
        if (control == QLatin1String("List1"))
            return model_.listShown();
        return model_.visiblePortraits().contains(numberOf(control));
    }

    void checkGallery() {
        if (failed_)
            return;
        const GalleryState now = state();
        if (const GalleryState expected = model_.expected(); now != expected)
            return fail("the gallery shows", now, expected);
        checkFocus(gallery(), [this](const QString& c) { return galleryShows(c); });
        checkQuiet();
    }

    // ---- the family-tree windows --------------------------------------------------------

    // Drives the tree window `window` from inside its modal event loop once it shows.
    void driveWhenOpen(const char* window) {
        auto* waiting = new QTimer;
        waiting->setInterval(0);
        QElapsedTimer waited;
        waited.start();
        QObject::connect(waiting, &QTimer::timeout, [this, waiting, window, waited] {
            const auto& modal = runtime->modalWindows();
            const bool shown =
                !modal.empty() && modal.back()->windowClass().name == QLatin1String(window);
            if (!shown && !waited.hasExpired(3000))
                return;
            waiting->stop();
            waiting->deleteLater();
            if (!shown) {
                fail("the tree window that opened", "none", window);
                if (!modal.empty())
                    input_->close(*FormWindow::of(*modal.back()));
                return;
            }
            driveTree(*modal.back(), window);
        });
        waiting->start();
    }

    void driveTree(FormInstance& tree, const char* name) {
        ++counts_.openings;
        // The double-click handler that opened the window holds its gallery reference until
        // the window's Show returns.
        ++openShows_;
        const auto returned = qScopeGuard([this] { --openShows_; });
        if (!QTest::qWaitForWindowExposed(FormWindow::of(tree)))
            fail("the tree window shows", "not exposed", "exposed");
        TreeListModel list(name);
        checkTree(tree, list);
        while (tree.isLoaded() && remaining_ > 0 && !failed_) {
            FormWindow& window = *FormWindow::of(tree);
            const int choice = pick(1000);
            if (choice < 30) {
                count(counts_.closes);
                input_->close(window);
                checkClosed(tree);
                return;
            }
            if (choice < 40) {
                closeAndReopen(tree);
                return;
            }
            if (choice < 45) {
                key(window, Qt::Key_Escape);
                checkClosed(tree);
                return;
            }
            if (choice < 55) {
                count(counts_.refusedCloses);
                input_->close(gallery());
                if (!form().isLoaded() || runtime->hasEnded())
                    fail("the gallery's close while a tree window is open", "done", "refused");
            } else if (choice < 75) {
                clickBlockedGallery(window);
            } else if (choice < 150) {
                // A click or double-click where the pointer already is: nothing handles it.
                const QPoint at = pointerMove(window, list);
                checkTree(tree, list);
                count(counts_.clicks);
                pressedAt(window, at);
                pick(2) ? input_->click(window, at) : input_->doubleClick(window, at);
            } else if (choice < 200) {
                tapTree(window, list);
            } else if (choice < 300) {
                tab(window, &list);
            } else if (choice < 330) {
                // Space, Return and Ctrl+Return: the portraits of a tree take no click.
                const int which = pick(3);
                key(window, which == 1 ? Qt::Key_Space : Qt::Key_Return,
                    which == 2 ? Qt::ControlModifier : Qt::NoModifier);
            } else if (choice < 345) {
                key(window, pick(2) ? Qt::Key_Backspace : Qt::Key_Left,
                    Qt::AltModifier); // no history in a tree
            } else {
                pointerMove(window, list);
            }
            checkTree(tree, list);
            checkGallery();
        }
        // At the end of the stream, or after a failure: the window goes as the user closes it.
        if (tree.isLoaded())
            input_->close(*FormWindow::of(tree));
    }

    // A click on a portrait of the gallery, where the tree window does not cover it: the
    // tree is modal, so nothing happens.
    void clickBlockedGallery(const FormWindow& tree) {
        const QRect covered = tree.frameGeometry();
        const int portrait = any(model_.visiblePortraits());
        const QRect box = boxOf(gallery(), picture(portrait));
        const QPoint at = pressPoint(gallery(), box);
        if (covered.contains(gallery().mapToGlobal(at)))
            return;
        count(counts_.clicks);
        input_->click(gallery(), at);
    }

    // Moves the pointer onto a portrait, the background or the list, now and then with a key
    // held, and tells the model. (Moves with a button held are drags, which the hover tests
    // cover.)
    QPoint pointerMove(FormWindow& window, TreeListModel& list) {
        const int choice = pick(100);
        QPoint at;
        if (choice < 70) {
            const QString portrait = anyPortrait(window);
            at = inside(boxOf(window, portrait));
            list.pointerOnPortrait(portrait);
        } else if (choice < 80 && list.shown()) {
            at = inside(boxOf(window, QStringLiteral("List1")));
        } else {
            at = backgroundPoint(window, list);
            list.pointerOnBackground();
        }
        const Qt::KeyboardModifiers keys = pick(10) == 0 ? Qt::ShiftModifier : Qt::NoModifier;
        count(counts_.moves);
        input_->move(window, at, keys);
        return at;
    }

    // A finger has no pointer to move: a tap points where it lands, then clicks there.
    void tapTree(FormWindow& window, TreeListModel& list) {
        if (!input_->canTap())
            return void(pointerMove(window, list));
        QPoint at;
        if (pick(3) == 0) {
            at = backgroundPoint(window, list);
        } else {
            const QString portrait = anyPortrait(window);
            at = inside(boxOf(window, portrait));
        }
        if (!mayTap(window, at))
            return;
        const QString under = controlOf(window, window.childAt(at));
        if (under.isEmpty())
            list.pointerOnBackground();
        else
            list.pointerOnPortrait(under);
        count(counts_.taps);
        tap(window, at);
    }

    QString anyPortrait(const FormWindow& window) {
        const QStringList portraits = visibleNames(window, ControlKind::Portrait);
        return portraits[pick(int(portraits.size()))];
    }

    QPoint backgroundPoint(FormWindow& window, const TreeListModel& list) {
        for (;;) {
            const QPoint p = randomPoint(window);
            const QWidget* under = window.childAt(p);
            bool covered = under != nullptr;
            for (const QString& portrait : visibleNames(window, ControlKind::Portrait))
                covered |= boxOf(window, portrait).adjusted(-1, -1, 1, 1).contains(p);
            if (list.shown())
                covered |=
                    boxOf(window, QStringLiteral("List1")).adjusted(-1, -1, 1, 1).contains(p);
            if (!covered)
                return p;
        }
    }

    // The user's close and, in the same batch of events, a double-click on an opener in
    // the gallery, which finds the gallery free and opens a tree window afresh.
    void closeAndReopen(FormInstance& tree) {
        std::vector<int> openers;
        for (const int portrait : model_.visiblePortraits())
            if (treeOpenedBy(portrait))
                openers.push_back(portrait);
        count(counts_.closes);
        input_->close(*FormWindow::of(tree));
        checkClosed(tree);
        if (openers.empty() || failed_)
            return;
        const int opener = openers[pick(int(openers.size()))];
        const QPoint at = pressPoint(gallery(), boxOf(gallery(), picture(opener)));
        model_.click(opener);
        ++counts_.fastReopenings;
        count(counts_.doubleClicks);
        driveWhenOpen(treeOpenedBy(opener));
        input_->doubleClick(gallery(), at);
    }

    void checkTree(const FormInstance& tree, const TreeListModel& list) {
        if (failed_)
            return;
        FormWindow& window = *FormWindow::of(tree);
        const ListState now = listState(window);
        const ListState expected{list.shown(), hoverTexts(list.window(), list.owner())};
        if (now != expected)
            return fail("a tree window's list", now, expected);
        checkFocus(window, [&list](const QString& control) {
            return control != QLatin1String("List1") || list.shown();
        });
        checkQuiet();
    }

    void checkClosed(const FormInstance& tree) {
        if (tree.isLoaded() || !runtime->modalWindows().empty())
            fail("a closed tree window", "still open", "closed");
        checkGallery();
    }

    // ---- the keyboard -------------------------------------------------------------------

    // Tab or Shift+Tab: the focus moves to the next or the previous control in view in
    // TabIndex order; in a family tree, a portrait that it reaches shows its lines.
    void tab(FormWindow& window, TreeListModel* list) {
        input_->giveKeyboard(window);
        const bool forward = pick(4) != 0;
        const QString from = controlOf(window, window.focusWidget());
        const auto inView = [&](const QString& control) {
            return list ? control != QLatin1String("List1") || list->shown()
                        : galleryShows(control);
        };
        const QString expected = tabTarget(window, from, forward, inView);
        key(window, Qt::Key_Tab, forward ? Qt::NoModifier : Qt::ShiftModifier);
        const QString to = controlOf(window, window.focusWidget());
        if (!expected.isEmpty() && to != expected)
            return fail("the focus after Tab", to.toStdString(), expected.toStdString());
        if (list && to != from && to.startsWith(QLatin1String("Picture")))
            list->pointerOnPortrait(to);
    }

    void key(FormWindow& window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        count(counts_.keys);
        input_->giveKeyboard(window);
        input_->key(window, key, modifiers);
    }

    // The focus of the active window, where a control has it, is on one that the window
    // shows. (An inactive window keeps its control of the focus even where it hides, and
    // passes the focus on as it becomes active again.)
    void checkFocus(const FormWindow& window, const std::function<bool(const QString&)>& inView) {
        const QString focus = controlOf(window, window.focusWidget());
        if (window.isActiveWindow() && !focus.isEmpty() && !inView(focus))
            fail("the focus", focus.toStdString(), "on a control in view");
    }

    // ---- what every check shares --------------------------------------------------------

    void checkQuiet() {
        if (CountedReference::outstanding() != openShows_)
            fail("references held", CountedReference::outstanding(), openShows_);
        if (!reports.empty())
            fail("a report", reports.front().describe().toStdString(), "none");
    }

    template <typename Actual, typename Expected>
    void fail(const char* what, const Actual& actual, const Expected& expected) {
        if (failed_)
            return;
        failed_ = true;
        const int event = events_ - std::exchange(remaining_, 0);
        ADD_FAILURE() << what << " after event " << event << " (seed " << seed_ << ", "
                      << input_->name() << "): " << ::testing::PrintToString(actual)
                      << ", expected " << ::testing::PrintToString(expected)
                      << "\nthe last events: " << input_->lastEvents().toStdString();
    }

    void count(long& kind) {
        ++kind;
        --remaining_;
    }

    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    int any(const std::set<int>& numbers) {
        return *std::next(numbers.begin(), pick(int(numbers.size())));
    }
    QPoint inside(const QRect& box) {
        return {box.left() + 1 + pick(box.width() - 2), box.top() + 1 + pick(box.height() - 2)};
    }
    QPoint randomPoint(const QWidget& window) {
        return {pick(window.width()), pick(window.height())};
    }

    // A point of a window's box for a press that is no second press of a double-click: away
    // from the presses of the last double-click interval on the screen, which a press nearby
    // would complete.
    QPoint pressPoint(const QWidget& window, const QRect& box) {
        const int apart = QGuiApplication::styleHints()->mouseDoubleClickDistance() + 2;
        QPoint at = inside(box);
        for (int tries = 0; tries < 20 && !farFromRecentPresses(window, at, apart); ++tries)
            at = inside(box);
        if (input_->timesDoubleClicks() && !farFromRecentPresses(window, at, apart)) {
            // A small box: the presses nearby have to grow old.
            QThread::msleep(unsigned(doubleClickInterval()));
            presses_.clear();
        }
        pressedAt(window, at);
        return at;
    }
    bool farFromRecentPresses(const QWidget& window, QPoint at, int apart) {
        while (!presses_.empty() &&
               clock_.elapsed() - presses_.front().first > doubleClickInterval())
            presses_.pop_front();
        const QPoint global = window.mapToGlobal(at);
        return std::ranges::none_of(presses_, [global, apart](const auto& press) {
            const QPoint d = global - press.second;
            return std::abs(d.x()) <= apart && std::abs(d.y()) <= apart;
        });
    }
    void pressedAt(const QWidget& window, QPoint at) {
        presses_.emplace_back(clock_.elapsed(), window.mapToGlobal(at));
    }
    static int doubleClickInterval() {
        return QGuiApplication::styleHints()->mouseDoubleClickInterval() + 100;
    }

    void move(FormWindow& window, QPoint at) {
        count(counts_.moves);
        input_->move(window, at, Qt::NoModifier);
    }

    // A tap near a recent press could be the second of a double tap: a finger's double tap
    // spans a greater distance than a mouse's double-click.
    bool mayTap(const QWidget& window, QPoint at) {
        return farFromRecentPresses(window, at, kTapsApart);
    }
    void tap(FormWindow& window, QPoint at) {
        input_->tap(window, at);
        pressedAt(window, at);
    }

    static constexpr int kTapsApart = 40; // pixels

    int events_ = 0;
    int remaining_ = 0;
    int warmUpAt_ = 0;
    unsigned seed_ = 0;
    std::mt19937 random_;
    std::unique_ptr<RecordedInput> input_;
    GalleryModel model_;
    Counts counts_;
    long warmUpKiB_ = 0;
    int openShows_ = 0; // double-click handlers waiting in Show
    bool failed_ = false;
    QElapsedTimer clock_;
    std::deque<std::pair<qint64, QPoint>> presses_; // recent ones: when, where on the screen
};

TEST_F(Soak, EveryEventLeavesAStateTheDesignAllows) {
    open();
    gallery().activateWindow();
    remaining_ = events_;
    QElapsedTimer elapsed;
    elapsed.start();
    driveGallery();
    const double seconds = elapsed.nsecsElapsed() / 1e9;
    const long endKiB = residentKiB();

    std::printf("soak (%s): %d events, seed %u: %ld clicks, %ld double-clicks, %ld drags, %ld "
                "moves, %ld taps, %ld keys, %ld back or forward buttons; %ld tree-window "
                "openings (%ld right after a close), %ld closes, %ld refused closes of the "
                "gallery\n",
                input_->name(), events_, seed_, counts_.clicks, counts_.doubleClicks, counts_.drags,
                counts_.moves, counts_.taps, counts_.keys, counts_.sideButtons, counts_.openings,
                counts_.fastReopenings, counts_.closes, counts_.refusedCloses);
    std::printf("soak: %.1f s, %.0f events per second; resident memory %ld KiB after the "
                "warm-up, %ld KiB at the end (%+ld KiB, bound +%ld KiB)\n",
                seconds, events_ / seconds, warmUpKiB_, endKiB, endKiB - warmUpKiB_,
                kGrowthBoundKiB);
    EXPECT_FALSE(failed_);
    EXPECT_GE(counts_.openings, std::max(1, environmentNumber("FG_SOAK_MIN_OPENINGS", 1)));
    EXPECT_GT(counts_.fastReopenings, 0);
#ifndef __SANITIZE_ADDRESS__ // the sanitizer holds freed memory back on purpose
    EXPECT_LE(endKiB - warmUpKiB_, kGrowthBoundKiB);
#endif

    // Closing the gallery ends the program.
    input_->close(gallery());
    EXPECT_TRUE(runtime->hasEnded());
    EXPECT_EQ(CountedReference::outstanding(), 0);
}

} // namespace
} // namespace fg::test
