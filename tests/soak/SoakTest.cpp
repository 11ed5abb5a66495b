// A long, seeded, random stream of real events through the windows' own input path: clicks,
// double-clicks, drags and pointer moves on the gallery; pointer moves, clicks and closes in
// the family-tree windows, among them a close followed at once by a double-click on an
// opener; and closes of the gallery while a tree window is open, which it refuses. After
// every event the windows must show what the model allows, no reference may be held and
// nothing may be reported. At the end resident memory may not have grown by more than 2 MiB
// since the warm-up.
//
// FG_SOAK_EVENTS (default 100000) and FG_SOAK_SEED set the length and the seed;
// FG_SOAK_MIN_OPENINGS, how many tree-window openings the stream must at least have made.

#include "SoakModel.h"
#include "tests/trees/TreeWindowTest.h"
#include "tests/trees/TreeWindows.h"

#include <QElapsedTimer>
#include <QFile>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <map>
#include <random>

namespace fg::test {
namespace {

constexpr long kGrowthBoundKiB = 2048;

long residentKiB() {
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

struct Counts {
    long clicks = 0, doubleClicks = 0, drags = 0, moves = 0, closes = 0, refusedCloses = 0,
         openings = 0, fastReopenings = 0;
};

class Soak : public GalleryTest {
protected:
    void SetUp() override {
        GalleryTest::SetUp();
        events_ = environmentNumber("FG_SOAK_EVENTS", 100000);
        seed_ = unsigned(environmentNumber("FG_SOAK_SEED", 20261212));
        random_.seed(seed_);
        warmUpAt_ = events_ - events_ / 10;
    }

    // ---- the gallery --------------------------------------------------------------------

    void driveGallery() {
        while (remaining_ > 0 && !failed_) {
            const int choice = pick(100);
            if (choice < 40)
                clickPortrait(false);
            else if (choice < 48)
                clickPortrait(true);
            else if (choice < 58)
                clickBackground();
            else if (choice < 62)
                drag();
            else if (choice < 65)
                clickList();
            else
                move(gallery(), randomPoint(gallery()));
            checkGallery();
        }
    }

    void clickPortrait(bool twice) {
        const int portrait = any(model_.visiblePortraits());
        const QPoint at = inside(boxOf(gallery(), picture(portrait)));
        model_.click(portrait);
        count(twice ? counts_.doubleClicks : counts_.clicks);
        if (!twice) {
            click(gallery(), at);
            return;
        }
        const char* opens = treeOpenedBy(portrait);
        if (opens)
            driveWhenOpen(opens);
        doubleClick(gallery(), at);
    }

    void clickBackground() {
        const QPoint at = galleryBackgroundPoint();
        model_.backgroundClick();
        count(counts_.clicks);
        click(gallery(), at);
    }

    // A press on a portrait and its release on the background: no click.
    void drag() {
        const int portrait = any(model_.visiblePortraits());
        count(counts_.drags);
        press(gallery(), inside(boxOf(gallery(), picture(portrait))));
        release(gallery(), galleryBackgroundPoint());
    }

    void clickList() {
        if (!model_.expected().listShown)
            return;
        count(counts_.clicks);
        click(gallery(), inside(boxOf(gallery(), QStringLiteral("List1"))));
    }

    QPoint galleryBackgroundPoint() {
        for (;;) {
            const QPoint p = randomPoint(gallery());
            bool covered = gallery().childAt(p) != nullptr;
            for (const int portrait : model_.visiblePortraits())
                covered |= boxOf(gallery(), picture(portrait)).adjusted(-1, -1, 1, 1).contains(p);
            if (!covered)
                return p;
        }
    }

    void checkGallery() {
        if (failed_)
            return;
        const GalleryState now = state();
        if (const GalleryState expected = model_.expected(); now != expected)
            return fail("the gallery shows", now, expected);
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
                    closeAsTheUserDoes(*FormWindow::of(*modal.back()));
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
                closeAsTheUserDoes(window);
                checkClosed(tree);
                return;
            }
            if (choice < 40) {
                closeAndReopen(tree);
                return;
            }
            if (choice < 50) {
                count(counts_.refusedCloses);
                closeAsTheUserDoes(gallery());
                if (!form().isLoaded() || runtime->hasEnded())
                    fail("the gallery's close while a tree window is open", "done", "refused");
            } else if (choice < 70) {
                count(counts_.clicks); // blocked: the tree window is modal
                click(gallery(), inside(boxOf(gallery(), picture(any(model_.visiblePortraits())))));
            } else if (choice < 150) {
                // A click or double-click where the pointer already is: nothing handles it.
                const QPoint at = pointerMove(window, list);
                checkTree(tree, list);
                count(counts_.clicks);
                (pick(2) ? click : doubleClick)(window, at);
            } else {
                pointerMove(window, list);
            }
            checkTree(tree, list);
            checkGallery();
        }
        // At the end of the stream, or after a failure: the window goes as the user closes it.
        if (tree.isLoaded())
            closeAsTheUserDoes(*FormWindow::of(tree));
    }

    // Moves the pointer onto a portrait, the background or the list, now and then with a key
    // held, and tells the model. (Moves with a button held are drags, which the hover tests
    // cover.)
    QPoint pointerMove(FormWindow& window, TreeListModel& list) {
        const int choice = pick(100);
        QPoint at;
        if (choice < 70) {
            const QStringList portraits = visibleNames(window, ControlKind::Portrait);
            const QString portrait = portraits[pick(int(portraits.size()))];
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
        moveTo(window, at, Qt::NoButton, keys);
        return at;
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
        closeAsTheUserDoes(*FormWindow::of(tree));
        checkClosed(tree);
        if (openers.empty() || failed_)
            return;
        const int opener = openers[pick(int(openers.size()))];
        const QPoint at = inside(boxOf(gallery(), picture(opener)));
        model_.click(opener);
        ++counts_.fastReopenings;
        count(counts_.doubleClicks);
        driveWhenOpen(treeOpenedBy(opener));
        doubleClick(gallery(), at);
    }

    void checkTree(const FormInstance& tree, const TreeListModel& list) {
        if (failed_)
            return;
        const ListState now = listState(*FormWindow::of(tree));
        const ListState expected{list.shown(), hoverTexts(list.window(), list.owner())};
        if (now != expected)
            return fail("a tree window's list", now, expected);
        checkQuiet();
    }

    void checkClosed(const FormInstance& tree) {
        if (tree.isLoaded() || !runtime->modalWindows().empty())
            fail("a closed tree window", "still open", "closed");
        checkGallery();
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
        ADD_FAILURE() << what << " after event " << event << " (seed " << seed_
                      << "): " << ::testing::PrintToString(actual) << ", expected "
                      << ::testing::PrintToString(expected);
    }

    void count(long& kind) {
        ++kind;
        if (--remaining_ == warmUpAt_)
            warmUpKiB_ = residentKiB();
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
    void move(FormWindow& window, QPoint at) {
        count(counts_.moves);
        moveTo(window, at);
    }

    int events_ = 0;
    int remaining_ = 0;
    int warmUpAt_ = 0;
    unsigned seed_ = 0;
    std::mt19937 random_;
    GalleryModel model_;
    Counts counts_;
    long warmUpKiB_ = 0;
    int openShows_ = 0; // double-click handlers waiting in Show
    bool failed_ = false;
};

TEST_F(Soak, EveryEventLeavesAStateTheDesignAllows) {
    open();
    remaining_ = events_;
    QElapsedTimer elapsed;
    elapsed.start();
    driveGallery();
    const double seconds = elapsed.nsecsElapsed() / 1e9;
    const long endKiB = residentKiB();

    std::printf("soak: %d events, seed %u: %ld clicks, %ld double-clicks, %ld drags, %ld moves, "
                "%ld tree-window openings (%ld right after a close), %ld closes, %ld refused "
                "closes of the gallery\n",
                events_, seed_, counts_.clicks, counts_.doubleClicks, counts_.drags, counts_.moves,
                counts_.openings, counts_.fastReopenings, counts_.closes, counts_.refusedCloses);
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
    closeAsTheUserDoes(gallery());
    EXPECT_TRUE(runtime->hasEnded());
    EXPECT_EQ(CountedReference::outstanding(), 0);
}

} // namespace
} // namespace fg::test
