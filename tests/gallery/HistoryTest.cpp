// SPDX-License-Identifier: GPL-3.0-or-later
// Back and forward through the gallery's views: each click that changed what the gallery
// shows is a step; going back and forward shows the views again exactly as they were, a new
// click after going back drops the views ahead, and the back and forward mouse buttons are
// no clicks. The views expected are written from the published click table.

#include "GalleryFixture.h"
#include "scene/runtime/FaultInjection.h"

#include <QTest>
#include <map>
#include <tuple>

namespace fg::test {
namespace {

enum class Do {
    Click,
    DoubleClickAndClose,
    Background,
    AltLeft,
    Backspace,
    AltRight,
    BackButton,
    ForwardButton
};

// What the gallery shows after a step: the view of a reveal click (0 the start view), whether
// the list shows, and whose name it holds (0 none).
struct Shows {
    int view;
    bool listShown;
    int nameOf;
    friend auto operator<=>(const Shows&, const Shows&) = default;
};

struct Step {
    Do what;
    int portrait; // for clicks
    Shows after;
};

struct HistoryCase {
    const char* name;
    std::vector<Step> steps;
};

constexpr Shows kStart{0, false, 0};

// clang-format off
const HistoryCase kCases[] = {
    {"back to the start view and forward again", {
        {Do::Click, 1,       {1, true, 1}},
        {Do::Click, 11,      {11, true, 11}},
        {Do::AltLeft, 0,     {1, true, 1}},
        {Do::AltLeft, 0,     kStart},
        {Do::AltLeft, 0,     kStart},          // nothing before the start view
        {Do::AltRight, 0,    {1, true, 1}},
        {Do::AltRight, 0,    {11, true, 11}},
        {Do::AltRight, 0,    {11, true, 11}},  // nothing ahead
    }},
    {"a new click after going back drops the views ahead", {
        {Do::Click, 1,       {1, true, 1}},
        {Do::Click, 11,      {11, true, 11}},
        {Do::Backspace, 0,   {1, true, 1}},
        {Do::Click, 5,       {5, true, 5}},
        {Do::AltRight, 0,    {5, true, 5}},
        {Do::Backspace, 0,   {1, true, 1}},
        {Do::AltRight, 0,    {5, true, 5}},
    }},
    {"name-only and background clicks are steps within their view", {
        {Do::Click, 1,       {1, true, 1}},
        {Do::Click, 3,       {3, true, 3}},
        {Do::Click, 4,       {4, true, 4}},
        {Do::Click, 2,       {4, true, 2}},
        {Do::Background, 0,  {4, false, 2}},
        {Do::AltLeft, 0,     {4, true, 2}},
        {Do::AltLeft, 0,     {4, true, 4}},
        {Do::AltLeft, 0,     {3, true, 3}},
        {Do::AltRight, 0,    {4, true, 4}},
        {Do::AltRight, 0,    {4, true, 2}},
        {Do::AltRight, 0,    {4, false, 2}},
    }},
    {"clicks that change nothing are no steps", {
        {Do::Click, 1,       {1, true, 1}},
        {Do::Click, 1,       {1, true, 1}},
        {Do::Background, 0,  {1, false, 1}},
        {Do::Background, 0,  {1, false, 1}},
        {Do::AltLeft, 0,     {1, true, 1}},
        {Do::AltLeft, 0,     kStart},
    }},
    {"a reveal click without a name", {
        {Do::Click, 1,       {1, true, 1}},
        {Do::Click, 5,       {5, true, 5}},
        {Do::Click, 30,      {30, false, 0}},
        {Do::AltLeft, 0,     {5, true, 5}},
        {Do::AltRight, 0,    {30, false, 0}},
    }},
    {"a family tree opened and closed in between leaves the history as it was", {
        {Do::Click, 1,       {1, true, 1}},
        {Do::DoubleClickAndClose, 5, {5, true, 5}},
        {Do::AltLeft, 0,     {1, true, 1}},
        {Do::AltRight, 0,    {5, true, 5}},
    }},
    {"the mouse's back and forward buttons, which never hide the list", {
        {Do::Click, 1,       {1, true, 1}},
        {Do::Click, 12,      {12, true, 12}},
        {Do::BackButton, 0,  {1, true, 1}},
        {Do::ForwardButton, 0, {12, true, 12}},
        {Do::BackButton, 0,  {1, true, 1}},
        {Do::BackButton, 0,  kStart},
    }},
};
// clang-format on

void PrintTo(const HistoryCase& c, std::ostream* out) {
    *out << c.name;
}

class HistoryViews : public GalleryTest {
protected:
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        gallery().activateWindow();
        QTest::keyClick(gallery().windowHandle(), key, modifiers);
        processEvents();
    }
};

class History : public HistoryViews, public ::testing::WithParamInterface<HistoryCase> {
protected:
    // A press and release of another mouse button over the background, where a left click
    // would hide the list.
    void button(Qt::MouseButton which) {
        QTest::mouseClick(gallery().windowHandle(), which, Qt::NoModifier, {860, 60});
        processEvents();
    }
    void run(const Step& step) {
        switch (step.what) {
        case Do::Click:
            ASSERT_TRUE(clickPortrait(step.portrait));
            break;
        case Do::DoubleClickAndClose: {
            WhenModalShows tree(gallery(), [](QWidget& modal) { modal.close(); });
            doubleClick(gallery(), centreOf(gallery(), picture(step.portrait)));
            ASSERT_TRUE(tree.ran());
            break;
        }
        case Do::Background:
            click(gallery(), {860, 60});
            break;
        case Do::AltLeft:
            key(Qt::Key_Left, Qt::AltModifier);
            break;
        case Do::Backspace:
            key(Qt::Key_Backspace);
            break;
        case Do::AltRight:
            key(Qt::Key_Right, Qt::AltModifier);
            break;
        case Do::BackButton:
            button(Qt::BackButton);
            break;
        case Do::ForwardButton:
            button(Qt::ForwardButton);
            break;
        }
    }
};

TEST_P(History, EveryStepShowsTheViewExpected) {
    open();
    std::map<Shows, GalleryState> seen = {{kStart, state()}};
    int number = 0;
    for (const Step& step : GetParam().steps) {
        SCOPED_TRACE("step " + std::to_string(++number));
        run(step);
        const GalleryState now = state();
        // A view seen before shows again exactly as it was; the first time it shows as the
        // click table says.
        if (const auto earlier = seen.find(step.after); earlier != seen.end()) {
            EXPECT_EQ(now, earlier->second);
            continue;
        }
        const Shows& expected = step.after;
        EXPECT_EQ(now, viewOf(*clickCase(expected.view), expected.listShown, expected.nameOf));
        seen.emplace(expected, now);
    }
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(CountedReference::outstanding(), 0);
}

INSTANTIATE_TEST_SUITE_P(Gallery, History, ::testing::ValuesIn(kCases), [](const auto& info) {
    std::string name = info.param.name;
    std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
    return name;
});

// A step back shows the view as it was kept; it runs no handler, so nothing that a handler
// might meet on its way, here a failing operation, mixes the views.
TEST_F(HistoryViews, GoingBackRunsNoHandler) {
    open();
    ASSERT_TRUE(clickAlong({1, 5}));
    const GalleryState picture5 = state();
    ASSERT_TRUE(clickPortrait(14));
    FaultInjection::failNth(1);
    key(Qt::Key_Left, Qt::AltModifier);
    FaultInjection::reset();
    processEvents();
    EXPECT_EQ(state(), picture5);
    EXPECT_TRUE(reports.empty());
}

// The history keeps the last 100 views: from the 130th step, 150 steps back end at the 31st,
// the oldest kept, and 99 forward lead back to the last.
TEST_F(HistoryViews, KeepsTheLastHundredViews) {
    open();
    ASSERT_TRUE(clickPortrait(1));
    // Picture1's and Picture3's families in turn; each click writes its person's name.
    std::vector<GalleryState> views = {state()};
    for (int step = 2; step <= 130; ++step) {
        ASSERT_TRUE(clickPortrait(step % 2 == 0 ? 3 : 1));
        views.push_back(state());
    }
    for (int i = 0; i < 150; ++i)
        key(Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(state(), views[130 - 100]);
    for (int i = 0; i < 99; ++i)
        key(Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(state(), views.back());
    EXPECT_TRUE(reports.empty());
}

} // namespace
} // namespace fg::test
