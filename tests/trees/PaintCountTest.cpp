// SPDX-License-Identifier: GPL-3.0-or-later
// One paint per event: a reveal click in the gallery repaints the window once, a hover over
// a tree portrait paints the info list once, not once per line, and a move over the
// background while the list is hidden paints nothing. What such a partial paint leaves in the
// window is what painting it whole shows, and no click or hover decodes a picture.
#include "TreeWindowTest.h"
#include "app/ProjectDescription.h"
#include "pictures/PictureCache.h"
#include "scene/widgets/InfoList.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <map>

namespace fg::test {
namespace {

const QString kList = QStringLiteral("List1");

// Counts the paint events of a window and of every widget inside it.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget& window) {
        window.installEventFilter(this);
        for (QWidget* child : window.findChildren<QWidget*>())
            child->installEventFilter(this);
    }
    void reset() { paints_.clear(); }
    int of(const QWidget* widget) const {
        const auto found = paints_.find(widget);
        return found == paints_.end() ? 0 : found->second;
    }
    int total() const {
        int sum = 0;
        for (const auto& [widget, count] : paints_)
            sum += count;
        return sum;
    }
    // The widgets painted more than once, by name or class.
    std::string repeated() const {
        std::string names;
        for (const auto& [widget, count] : paints_)
            if (count > 1)
                names += (widget->objectName().isEmpty() ? widget->metaObject()->className()
                                                         : qPrintable(widget->objectName())) +
                         std::string(" x") + std::to_string(count) + " ";
        return names;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints_[static_cast<QWidget*>(watched)];
        return false;
    }

private:
    std::map<const QWidget*, int> paints_;
};

// Lets every deferred update, layout and paint of the event happen.
void settle() {
    QTest::qWait(30);
}

// Whether the window's backing store, as the paints so far left it, shows what painting the
// whole window shows.
bool paintedAsWhole(FormWindow& window) {
    // The offscreen platform's screen shows a window as its backing store holds it.
    const QImage painted = window.screen()->grabWindow(window.winId()).toImage();
    return painted.convertToFormat(QImage::Format_RGB32) == grab(window);
}

QWidget* listViewport(const FormWindow& window) {
    return static_cast<QAbstractScrollArea*>(window.widgetOf(kList))->viewport();
}

class PaintCount : public TreeWindowTest {};

TEST_F(PaintCount, RevealClickRepaintsTheGalleryOnce) {
    FormWindow& gallery = start(app::projectDescription());
    settle();
    PaintCounter paints(gallery);
    const int decodes = pictures::PictureCache::instance().decodeCount();
    // The first click, the one after a background click and a click on another family. The
    // window paints what changed on it once; a click that shows the family already shown
    // changes only the list, which paints itself.
    const struct {
        const char* what;
        const char* at; // a portrait, or null for the background, which hides the list
        int windowPaints;
    } kClicks[] = {
        {"first reveal click", "Picture1", 1},
        {"background click", nullptr, 1},
        {"reveal click again", "Picture1", 0},
        {"another family", "Picture8", 1},
    };
    for (const auto& c : kClicks) {
        SCOPED_TRACE(c.what);
        paints.reset();
        click(gallery, c.at ? centreOf(gallery, QLatin1String(c.at)) : QPoint(860, 20));
        settle();
        EXPECT_EQ(paints.of(&gallery), c.windowPaints);
        EXPECT_EQ(paints.of(listViewport(gallery)), c.at ? 1 : 0);
        EXPECT_EQ(paints.repeated(), "");
        EXPECT_TRUE(paintedAsWhole(gallery));
    }
    EXPECT_EQ(pictures::PictureCache::instance().decodeCount(), decodes);
}

TEST_F(PaintCount, HoverPaintsTheListOnceAndAHiddenListNothing) {
    for (const char* tree : {"Form2", "Form6"}) {
        SCOPED_TRACE(tree);
        inTreeWindow(tree, [](FormWindow& window) {
            settle();
            PaintCounter paints(window);
            const int decodes = pictures::PictureCache::instance().decodeCount();
            const QPoint background = backgroundPoint(window);
            moveTo(window, background);
            settle();
            paints.reset();
            moveTo(window, background + QPoint(1, 0));
            settle();
            EXPECT_EQ(paints.total(), 0) << "a move over the background with the list hidden";

            for (const char* portrait : {"Picture1", "Picture2"}) {
                SCOPED_TRACE(portrait);
                paints.reset();
                moveTo(window, centreOf(window, QLatin1String(portrait)));
                settle();
                EXPECT_EQ(paints.of(listViewport(window)), 1);
                EXPECT_EQ(paints.repeated(), "");
                EXPECT_TRUE(paintedAsWhole(window));

                paints.reset();
                moveTo(window, background);
                settle();
                EXPECT_EQ(paints.of(listViewport(window)), 0) << "the list hides";
                EXPECT_EQ(paints.repeated(), "");
                EXPECT_TRUE(paintedAsWhole(window));
            }
            EXPECT_EQ(pictures::PictureCache::instance().decodeCount(), decodes);
        });
    }
}

} // namespace
} // namespace fg::test
