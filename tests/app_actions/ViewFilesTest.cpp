// SPDX-License-Identifier: GPL-3.0-or-later
// The view leaves the screen: as a PNG, a PDF and an SVG file, and printed. Each file is
// read back as another program reads it (poppler's pdftotext, pdfinfo and pdftoppm, an XML
// reader) and held against what the window shows.

#include "app/files/ViewFiles.h"

#include "ActionsFixture.h"
#include "app/actions/PrintAction.h"
#include "scene/model/Twips.h"
#include "tests/support/ModalAnswers.h"
#include "tests/support/UnwritableFile.h"
#include "tests/trees/TreeWindows.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <cstdlib>

namespace fg::test {
namespace {

QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(30000)) << program.toStdString();
    EXPECT_EQ(process.exitCode(), 0)
        << program.toStdString() << ": " << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

QByteArray read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// What pdfinfo says of a PDF: its pages and the first page's size in points.
struct PdfInfo {
    int pages = 0;
    QSizeF pageSize;
};

PdfInfo pdfInfo(const QString& pdf) {
    const QString info = run(QStringLiteral("pdfinfo"), {pdf});
    PdfInfo result;
    static const QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)$"),
                                          QRegularExpression::MultilineOption);
    static const QRegularExpression size(QStringLiteral("^Page size:\\s+([0-9.]+) x ([0-9.]+) pts"),
                                         QRegularExpression::MultilineOption);
    if (const auto m = pages.match(info); m.hasMatch())
        result.pages = m.captured(1).toInt();
    if (const auto m = size.match(info); m.hasMatch())
        result.pageSize = {m.captured(1).toDouble(), m.captured(2).toDouble()};
    return result;
}

// The text of a PDF with every run of blanks as one blank.
QString pdfText(const QString& pdf) {
    return run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).simplified();
}

// How far two pictures of one size are apart: the mean difference of a colour channel, and
// the share of pixels where a channel differs by more than a small step.
struct Distance {
    double mean = 0;
    double farShare = 0;
};

Distance distance(const QImage& a, const QImage& b) {
    EXPECT_EQ(a.size(), b.size());
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    qint64 far = 0;
    const int w = std::min(x.width(), y.width()), h = std::min(x.height(), y.height());
    for (int row = 0; row < h; ++row)
        for (int col = 0; col < w; ++col) {
            const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
            const int d[] = {std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                             std::abs(qBlue(p) - qBlue(q))};
            sum += d[0] + d[1] + d[2];
            far += *std::max_element(std::begin(d), std::end(d)) > 24;
        }
    return {sum / (3.0 * w * h), double(far) / (double(w) * h)};
}

// The view a user has after clicking Karl Brückner: his family, the list with his name.
class ViewFiles : public ActionsTest {
protected:
    void SetUp() override {
        ActionsTest::SetUp();
        openActive();
        ASSERT_TRUE(clickPortrait(1));
    }
    QString path(const QString& name) const { return folder.filePath(name); }
    QTemporaryDir folder;
};

TEST_F(ViewFiles, ThePngAtScaleOneIsTheScreenPixelForPixel) {
    const QImage png = QImage::fromData(app::pngOfView(gallery(), 1), "PNG");
    EXPECT_EQ(png.convertToFormat(QImage::Format_RGB32), grab(gallery()));
}

// Twice the pixels, and crisp: every pixel of the pictures and lines is a block of two by two
// of the screen's pixel. The list's text is drawn anew at the finer size.
TEST_F(ViewFiles, ThePngAtTwiceTheScaleIsTheScreenInEvenBlocks) {
    ASSERT_EQ(app::pngScale(gallery()), 2);
    const QImage png =
        QImage::fromData(app::pngOfView(gallery(), 2), "PNG").convertToFormat(QImage::Format_RGB32);
    const QImage screen = grab(gallery());
    ASSERT_EQ(png.size(), screen.size() * 2);
    const QRect list = boxOf(gallery(), QStringLiteral("List1"));
    int differing = 0;
    for (int y = 0; y < png.height(); ++y)
        for (int x = 0; x < png.width(); ++x)
            if (!list.contains(x / 2, y / 2) && png.pixel(x, y) != screen.pixel(x / 2, y / 2))
                ++differing;
    EXPECT_EQ(differing, 0);
}

TEST_F(ViewFiles, ThePdfIsOnePageOfTheViewWithItsTextAndLooksAsTheScreen) {
    const QString pdf = path(QStringLiteral("Ansicht.pdf"));
    ASSERT_TRUE(write(pdf, app::pdfOfView(gallery())));
    const PdfInfo info = pdfInfo(pdf);
    EXPECT_EQ(info.pages, 1);
    EXPECT_NEAR(info.pageSize.width(), gallery().width() * 0.75, 0.5);
    EXPECT_NEAR(info.pageSize.height(), gallery().height() * 0.75, 0.5);
    EXPECT_TRUE(pdfText(pdf).contains(QStringLiteral("Karl Brückner Dr.")))
        << pdfText(pdf).toStdString();

    // At 96 dots per inch a point of the page is a pixel of the screen again. The pictures go
    // into the PDF compressed, and the renderers smooth edges and text differently: the page
    // is the screen within a mean of 4 levels of 255, with at most 2 % of its pixels off by
    // more than 24 (measured: a mean of 2.6, 0.8 % off).
    run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-png"),
         QStringLiteral("-singlefile"), pdf, path(QStringLiteral("Seite"))});
    const QImage page(path(QStringLiteral("Seite.png")));
    ASSERT_FALSE(page.isNull());
    const Distance apart = distance(page, grab(gallery()));
    EXPECT_LT(apart.mean, 4.0);
    EXPECT_LT(apart.farShare, 0.02);
    std::cout << "PDF page against the screen: mean " << apart.mean << ", far " << apart.farShare
              << '\n';
}

// The lines of the SVG as end points in the view's pixels, read from the polylines and
// paths that QSvgGenerator writes for them.
std::vector<std::pair<QPointF, QPointF>> svgLines(const QByteArray& svg, bool* wellFormed) {
    std::vector<std::pair<QPointF, QPointF>> lines;
    QXmlStreamReader xml(svg);
    static const QRegularExpression number(QStringLiteral("-?[0-9]+(\\.[0-9]+)?"));
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        QString points;
        if (xml.name() == u"polyline")
            points = xml.attributes().value(QStringLiteral("points")).toString();
        else if (xml.name() == u"path")
            points = xml.attributes().value(QStringLiteral("d")).toString();
        else
            continue;
        std::vector<double> values;
        for (auto it = number.globalMatch(points); it.hasNext();)
            values.push_back(it.next().captured().toDouble());
        if (values.size() == 4)
            lines.push_back({{values[0], values[1]}, {values[2], values[3]}});
    }
    *wellFormed = !xml.hasError();
    return lines;
}

TEST_F(ViewFiles, TheSvgParsesAndHoldsEveryLineInView) {
    bool wellFormed = false;
    const auto drawn = svgLines(app::svgOfView(gallery()), &wellFormed);
    EXPECT_TRUE(wellFormed);
    const QStringList inView = visibleNames(gallery(), ControlKind::Line);
    ASSERT_FALSE(inView.isEmpty());
    for (const QString& name : inView) {
        const SceneRecord& line = *gallery().record(name);
        const QPointF from(toPixels(line.x1), toPixels(line.y1)),
            to(toPixels(line.x2), toPixels(line.y2));
        const auto near = [](QPointF a, QPointF b) {
            return std::abs(a.x() - b.x()) <= 1.5 && std::abs(a.y() - b.y()) <= 1.5;
        };
        const bool found = std::ranges::any_of(drawn, [&](const auto& l) {
            return (near(l.first, from) && near(l.second, to)) ||
                   (near(l.first, to) && near(l.second, from));
        });
        EXPECT_TRUE(found) << name.toStdString();
    }
}

TEST_F(ViewFiles, PrintingToAPdfFileGivesOnePageWithTheView) {
    const QString pdf = path(QStringLiteral("Druck.pdf"));
    ModalAnswers answers(ModalAnswers::printTo(pdf));
    key(gallery(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(answers.printDialogs, 1);
    EXPECT_TRUE(answers.messages.isEmpty()) << answers.messages.join(u'\n').toStdString();
    EXPECT_EQ(pdfInfo(pdf).pages, 1);
    EXPECT_TRUE(pdfText(pdf).contains(QStringLiteral("Karl Brückner Dr.")));
    EXPECT_TRUE(reports.empty());
}

struct SaveCase {
    const char* typed;  // the name typed into the dialog
    const char* filter; // the type chosen there
    const char* saved;  // the file that comes of it
    const char* begins; // its first bytes
};

void PrintTo(const SaveCase& c, std::ostream* out) {
    *out << c.typed << " as " << c.filter;
}

class SaveAs : public ViewFiles, public ::testing::WithParamInterface<SaveCase> {};

// The file's type follows the suffix typed, else the type chosen, whose suffix it then gets.
INSTANTIATE_TEST_SUITE_P(
    SaveView, SaveAs,
    ::testing::Values(SaveCase{"Ansicht.pdf", "PDF-Dokument (*.pdf)", "Ansicht.pdf", "%PDF-"},
                      SaveCase{"Ansicht", "PNG-Bild (*.png)", "Ansicht.png", "\x89PNG"},
                      SaveCase{"Ansicht", "SVG-Zeichnung (*.svg)", "Ansicht.svg", "<?xml"},
                      SaveCase{"Ansicht.txt", "PNG-Bild (*.png)", "Ansicht.txt.png", "\x89PNG"},
                      SaveCase{"Bild.SVG", "PDF-Dokument (*.pdf)", "Bild.SVG", "<?xml"}));

TEST_P(SaveAs, ControlShiftSWritesTheFileOfItsType) {
    ModalAnswers answers(ModalAnswers::saveAs(path(QString::fromUtf8(GetParam().typed)),
                                              QString::fromUtf8(GetParam().filter)));
    key(gallery(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(answers.saveDialogs, 1);
    EXPECT_TRUE(answers.messages.isEmpty()) << answers.messages.join(u'\n').toStdString();
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files),
              QStringList{QString::fromUtf8(GetParam().saved)});
    EXPECT_TRUE(read(path(QString::fromUtf8(GetParam().saved))).startsWith(GetParam().begins));
    EXPECT_TRUE(reports.empty());
}

TEST_F(ViewFiles, ASaveThatFailsSaysWhereAndWhyLeavesNoFileAndTheProgramGoesOn) {
    const GalleryState before = state();
    const QString file = unwritableFile(folder, QStringLiteral("Ansicht.png"));
    {
        ModalAnswers answers(ModalAnswers::saveAs(file, QStringLiteral("PNG-Bild (*.png)")));
        key(gallery(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(answers.messages,
                  QStringList{QStringLiteral("Die Ansicht konnte nicht gespeichert werden.\n\n"
                                             "Datei: %1\nGrund: Dort darf nicht geschrieben "
                                             "werden.")
                                  .arg(file)});
    }
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_EQ(QDir(QFileInfo(file).path()).entryList({QStringLiteral("Ansicht*")}), QStringList());
    EXPECT_EQ(state(), before);

    // The offscreen platform has no window manager to give the window back its activation
    // when the box closes; the user's window manager does.
    activate(gallery());
    ModalAnswers again(ModalAnswers::saveAs(path(QStringLiteral("Ansicht.png"))));
    key(gallery(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("Ansicht.png"))));
    EXPECT_EQ(again.saveDialogs, 1);
    EXPECT_EQ(again.messages, QStringList());
    EXPECT_TRUE(reports.empty());
}

// The sizes of the pictures in a PDF, as pdfimages lists them.
std::vector<QSize> pdfPictures(const QString& pdf) {
    std::vector<QSize> sizes;
    static const QRegularExpression row(
        QStringLiteral("^\\s*\\d+\\s+\\d+\\s+image\\s+(\\d+)\\s+(\\d+)"),
        QRegularExpression::MultilineOption);
    const QString list = run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    for (auto it = row.globalMatch(list); it.hasNext();) {
        const auto m = it.next();
        sizes.emplace_back(m.captured(1).toInt(), m.captured(2).toInt());
    }
    return sizes;
}

// Where a page rendered as a picture is not white.
QRect inkOf(const QImage& page) {
    QRect ink;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (page.pixel(x, y) != qRgb(255, 255, 255))
                ink |= QRect(x, y, 1, 1);
    return ink;
}

// A family tree as it is printed: centred on the page and as large as it fits, its aspect
// kept; the list with a person's facts is text, the pictures are at their own size.
using TreeViewFiles = TreeActionsTest;

TEST_F(TreeViewFiles, APrintedTreeFillsThePageWithItsTextAsTextAndItsPicturesWhole) {
    QTemporaryDir folder;
    inTreeWindow("Form2", [&](FormWindow& window) {
        moveTo(window, centreOf(window, QStringLiteral("Picture1")));
        const QStringList facts = hoverTexts("Form2", u"Picture1"_qs);
        ASSERT_EQ(listState(window), (ListState{true, facts}));
        const QString pdf = folder.filePath(QStringLiteral("Stammbaum.pdf"));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        ASSERT_TRUE(app::PrintAction::printView(window, printer));
        EXPECT_EQ(pdfInfo(pdf).pages, 1);
        const QString text = pdfText(pdf);
        for (const QString& line : facts)
            EXPECT_TRUE(text.contains(line.simplified())) << line.toStdString();

        const std::vector<QSize> pictures = pdfPictures(pdf);
        EXPECT_NE(std::ranges::find(pictures, treeWindow("Form2").background), pictures.end())
            << "the background is not in the PDF at its own 500 by 500 pixels";

        run(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-png"),
             QStringLiteral("-singlefile"), pdf, folder.filePath(QStringLiteral("Seite"))});
        const QImage page(folder.filePath(QStringLiteral("Seite.png")));
        const QRect ink = inkOf(page);
        const QRectF printable = printer.pageLayout().paintRect(QPageLayout::Inch);
        const QRectF margins(printable.topLeft() * 50, printable.size() * 50);
        // Two pixels of 50 dots per inch: where the renderer's rounding puts the edges.
        EXPECT_NEAR(ink.center().x(), page.width() / 2.0, 2) << "not centred";
        EXPECT_NEAR(ink.center().y(), page.height() / 2.0, 2) << "not centred";
        EXPECT_NEAR(ink.width(), margins.width(), 2) << "does not fill the page's width";
        EXPECT_NEAR(double(ink.width()) / ink.height(), double(window.width()) / window.height(),
                    0.02);
    });
}

} // namespace
} // namespace fg::test
