// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own pictures: images that several portraits show are decoded once while a
// window holding them stays loaded, a window loaded again decodes again, and every window
// carries its icon.
#include "app/ProjectDescription.h"
#include "pictures/PictureCache.h"
#include "pictures/PictureRecord.h"
#include "tests/support/GuiTest.h"

#include <QApplication>

namespace fg::test {
namespace {

using pictures::PictureCache;

int decodes() {
    return PictureCache::instance().decodeCount();
}

const QByteArray& pictureOf(const FormWindow& window, const char* portrait) {
    return window.record(QLatin1String(portrait))->picture;
}

class RealPictures : public RuntimeTest {};

TEST_F(RealPictures, SharedImagesAreDecodedOnce) {
    const int start0 = decodes();
    FormWindow& gallery = start(app::projectDescription());
    // 56 portraits with 56 different images, the background and the icon; and, held for the
    // run, the backgrounds of the tree windows, of which Form2 and Form3 share one.
    EXPECT_EQ(decodes() - start0, 58 + 4);

    // Form2 shows six images of the gallery's (Picture1, 2, 3, 11, 12 and, as its Picture6,
    // the gallery's Picture46) and six of its own; its background is held already, and its
    // icon is made at the first opening and kept for the run.
    int openings = 0;
    auto inside = [&](QWidget& modal, int before) {
        ++openings;
        const FormWindow& form2 = *FormWindow::of(*runtime->programReference(u"Form2"));
        waitUntilReady(form2);
        EXPECT_EQ(decodes() - before, openings == 1 ? 7 : 6);
        PictureCache& cache = PictureCache::instance();
        const int held = decodes();
        // clang-format off
        const struct { const char* gallery; const char* form2; bool same; } kPairs[] = {
            {"Picture1", "Picture1", true}, {"Picture2", "Picture2", true}, {"Picture12", "Picture12", true},
            {"Picture46", "Picture6", true}, {"Picture22", "Picture22", false}, {"Picture4", "Picture4", false},
        };
        // clang-format on
        for (const auto& pair : kPairs) {
            const bool same = cache.decode(pictureOf(gallery, pair.gallery)) ==
                              cache.decode(pictureOf(form2, pair.form2));
            EXPECT_EQ(same, pair.same) << pair.gallery << " and " << pair.form2;
        }
        EXPECT_EQ(decodes(), held); // everything asked for was held already
        modal.close();
    };

    for (int opening = 1; opening <= 2; ++opening) {
        const int before = decodes();
        whenModalShows([&inside, before](QWidget& modal) { inside(modal, before); });
        doubleClick(gallery, centreOf(gallery, "Picture1"));
        EXPECT_EQ(openings, opening);
    }
    EXPECT_TRUE(reports.empty());
}

// The start shows its first frame before it decodes the portraits that it does not show, and
// input that comes before them waits for them: no click decodes a picture.
TEST_F(RealPictures, HiddenPortraitsAreDecodedAfterTheFirstFrameAndBeforeAnyInput) {
    for (const bool clickAtOnce : {false, true}) {
        SCOPED_TRACE(clickAtOnce ? "clicked before the first frame" : "left alone");
        runtime = std::make_unique<WidgetRuntime>(app::projectDescription());
        runtime->setErrorReporter([this](const Failure& failure) { reports.push_back(failure); });
        const int before = decodes();
        FormWindow& gallery = *FormWindow::of(runtime->openStartupWindow());
        EXPECT_EQ(decodes() - before, 2) << "the background and Picture1, the one it shows";
        if (clickAtOnce) {
            int decodedAtClick = 0;
            QObject::connect(&gallery, &FormWindow::stateShown,
                             [&] { decodedAtClick = decodes() - before; });
            ASSERT_FALSE(gallery.isReady());
            click(gallery, centreOf(gallery, "Picture1"));
            EXPECT_EQ(decodedAtClick, 57) << "every portrait before the click's handler";
        }
        waitUntilReady(gallery);
        EXPECT_EQ(decodes() - before, 58 + 4) << "every portrait, the icon and the other "
                                                 "windows' backgrounds";
        runtime.reset();
        processEvents();
    }
    EXPECT_TRUE(reports.empty());
}

QImage iconImage(const QIcon& icon) {
    return icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

TEST_F(RealPictures, EveryWindowCarriesItsIcon) {
    const ProjectDescription project = app::projectDescription();
    FormWindow& gallery = start(project);
    std::vector<std::unique_ptr<FormInstance>> trees(project.windowClasses.size() - 1);
    std::vector<QImage> icons;
    for (std::size_t i = 0; i < project.windowClasses.size(); ++i) {
        const FormClass& form = *project.windowClasses[i];
        SCOPED_TRACE(form.name.toStdString());
        FormWindow* window = &gallery;
        if (i > 0) {
            runtime->createInstance(form, trees[i - 1]);
            ASSERT_TRUE(trees[i - 1]->show(0).isOk());
            window = FormWindow::of(*trees[i - 1]);
            waitUntilReady(*window);
        }
        const QImage expected =
            QImage::fromData(pictures::imageFileOf(window->scene().window.icon), "ICO")
                .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        ASSERT_EQ(expected.size(), QSize(32, 32));
        EXPECT_TRUE(window->windowIcon().availableSizes().contains(QSize(32, 32)));
        EXPECT_EQ(iconImage(window->windowIcon()), expected);
        for (const QImage& other : icons)
            EXPECT_NE(other, expected); // six different icons
        icons.push_back(expected);
    }
    // The gallery's icon is the program's own.
    EXPECT_EQ(iconImage(QApplication::windowIcon()), icons.front());
    EXPECT_TRUE(reports.empty());
}

} // namespace
} // namespace fg::test
