// SPDX-License-Identifier: GPL-3.0-or-later
// A family-tree window closed by the user while input for the gallery is already waiting, as
// when events arrive in one batch: the close has closed the window by the time that input
// is delivered, so the input finds the gallery free. A tree window then opens afresh from its
// stored scene, each Show returns in its turn (the inner one first), and nothing is reported.

#include "GalleryFixture.h"
#include "app/ProjectDescription.h"
#include "gallery/Form1.h"

namespace fg::test {
namespace {

// What the input waiting behind the close does, and what the test checks afterwards.
struct QueuedInput {
    const char* name;
    int portrait;        // the gallery portrait it is aimed at; 0 for the gallery's close
    bool doubleClick;    // a double-click rather than a click
    const char* reopens; // the tree window that the input opens, nested in the first Show
    int viewAfter;       // whose family view the gallery shows at the end
};

void PrintTo(const QueuedInput& input, std::ostream* out) {
    *out << input.name;
}

// The gallery shows Picture1's family, and a double-click on Picture5 opened Form6.
const QueuedInput kQueuedInputs[] = {
    {"double-click on the same opener", 5, true, "Form6", 5},
    {"double-click on another opener", 1, true, "Form2", 1},
    {"click on a gallery portrait", 1, false, nullptr, 1},
    {"close of the gallery", 0, false, nullptr, 5},
};

class FastClose : public GalleryTest, public ::testing::WithParamInterface<QueuedInput> {
protected:
    // The gallery as the program has it, with its DblClick handlers logging when they start
    // and when they return, that is when their Show has returned.
    void SetUp() override {
        GalleryTest::SetUp();
        gallery = gallery::form1Class();
        for (EventBinding& binding : gallery.events) {
            if (binding.event != Event::DblClick)
                continue;
            binding.handler = [this, name = binding.handlerName,
                               handler = binding.handler](FormInstance& form) {
                const int call = ++calls;
                showLog << QStringLiteral("%1 #%2 starts").arg(name).arg(call);
                const Status status = handler(form);
                showLog << QStringLiteral("%1 #%2 returns").arg(name).arg(call);
                return status;
            };
        }
        ProjectDescription project = app::projectDescription();
        project.windowClasses.front() = &gallery;
        open(std::move(project));
    }

    FormInstance* tree(const char* window) const {
        return runtime->programReference(QString::fromLatin1(window)).get();
    }

    FormClass gallery;
    int calls = 0;
    QStringList showLog;
};

TEST_P(FastClose, TheCloseHasClosedTheWindowWhenTheQueuedInputArrives) {
    const QueuedInput& input = GetParam();
    ASSERT_TRUE(clickPortrait(1));

    bool reopened = false;
    WhenModalShows form6Shows(GalleryTest::gallery(), [&](QWidget& form6) {
        closeAsTheUserDoes(form6);
        // Closed there and then: hidden, unloaded and no longer modal, before its loop ends.
        EXPECT_FALSE(form6.isVisible());
        EXPECT_FALSE(tree("Form6")->isLoaded());
        EXPECT_TRUE(runtime->modalWindows().empty());

        if (!input.reopens) {
            if (input.portrait == 0)
                closeAsTheUserDoes(GalleryTest::gallery());
            else
                click(GalleryTest::gallery(),
                      centreOf(GalleryTest::gallery(), picture(input.portrait)));
            return;
        }
        WhenModalShows reopenedShows(GalleryTest::gallery(), [&](QWidget& modal) {
            reopened = true;
            FormInstance* opened = tree(input.reopens);
            ASSERT_NE(opened, nullptr);
            ASSERT_EQ(FormWindow::of(*opened), &modal);
            EXPECT_EQ(runtime->modalWindows(), std::vector<FormInstance*>{opened});
            // Afresh from its stored scene: every portrait, no list.
            EXPECT_FALSE(shows(*FormWindow::of(*opened), QStringLiteral("List1")));
            EXPECT_TRUE(listLines(*FormWindow::of(*opened)).isEmpty());
            EXPECT_TRUE(shows(*FormWindow::of(*opened), QStringLiteral("Picture1")));
            closeAsTheUserDoes(modal);
        });
        doubleClick(GalleryTest::gallery(),
                    centreOf(GalleryTest::gallery(), picture(input.portrait)));
        EXPECT_TRUE(reopenedShows.ran());
    });
    doubleClick(GalleryTest::gallery(), centreOf(GalleryTest::gallery(), picture(5)));
    ASSERT_TRUE(form6Shows.ran());

    QStringList expectedLog = {"Picture5_DblClick #1 starts"};
    if (input.reopens) {
        EXPECT_TRUE(reopened);
        const QString opener = picture(input.portrait) + QStringLiteral("_DblClick #2");
        expectedLog << opener + QStringLiteral(" starts") << opener + QStringLiteral(" returns");
    }
    expectedLog << "Picture5_DblClick #1 returns";
    EXPECT_EQ(showLog, expectedLog);

    for (const char* window : {"Form2", "Form3", "Form4", "Form5", "Form6"}) {
        if (FormInstance* instance = tree(window)) {
            EXPECT_FALSE(instance->isLoaded()) << window;
        }
    }
    EXPECT_TRUE(runtime->modalWindows().empty());
    EXPECT_TRUE(reports.empty()) << reports.front().describe().toStdString();
    EXPECT_EQ(CountedReference::outstanding(), 0);
    if (input.portrait == 0) {
        EXPECT_TRUE(runtime->hasEnded());
        EXPECT_FALSE(form().isLoaded());
        return;
    }
    EXPECT_FALSE(runtime->hasEnded());
    const ClickCase& view = *clickCase(input.viewAfter);
    const GalleryState now = state();
    EXPECT_EQ(now, viewOf(view, true));
    EXPECT_EQ(now.list.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(QueuedBehindTheClose, FastClose, ::testing::ValuesIn(kQueuedInputs),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             std::erase(name, ' ');
                             std::erase(name, '-');
                             return name;
                         });

} // namespace
} // namespace fg::test
