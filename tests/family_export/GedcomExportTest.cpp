// SPDX-License-Identifier: GPL-3.0-or-later
// The family exported as GEDCOM: the file keeps to the GEDCOM 5.5.1 grammar (levels, tags,
// line lengths, cross-references that resolve, links both ways), holds the records expected
// here, and links each person's portrait, written beside it; every failure leaves nothing
// half-written and names the path and the reason in German; and the action of every window,
// Ctrl+Shift+E, asks for the file in a save dialog.
#include "app/files/GedcomExport.h"

#include "app/ProjectDescription.h"
#include "app/actions/WindowActions.h"
#include "tests/gallery/GalleryFixture.h"
#include "tests/support/ModalAnswers.h"
#include "tests/support/UnwritableFile.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <map>
#include <set>
#include <sys/resource.h>
#include <unistd.h>

namespace fg::test {
namespace {

constexpr family::Date kToday{13, 12, 2026};

QString read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// One line of a GEDCOM file and the records it makes.
struct Line {
    int level = 0;
    QString xref; // of a record: "@I1@"
    QString tag;
    QString value;
};

struct Record {
    Line head;
    std::vector<Line> lines; // the record's own lines after its head, at levels 1 and more
    QString text;            // as written, its head included

    std::vector<QString> values(const QString& tag, int level = 1) const {
        std::vector<QString> found;
        for (const Line& line : lines)
            if (line.level == level && line.tag == tag)
                found.push_back(line.value);
        return found;
    }
};

// Reads a GEDCOM file by the grammar: level, an optional cross-reference, a tag and an
// optional value, a level at most one deeper than the line before; a line of at most 255
// characters. Every violation is a test failure.
std::vector<Record> parse(const QString& text) {
    static const QRegularExpression grammar(
        QStringLiteral("^(0|[1-9][0-9]?) (@[A-Za-z0-9_]+@ )?([A-Z0-9_]{1,31})( (.*))?$"));
    std::vector<Record> records;
    int previous = -1;
    const QStringList lines = text.split(u'\n');
    EXPECT_TRUE(lines.back().isEmpty()) << "the last line ends with its terminator";
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        const QString& raw = lines[i];
        EXPECT_LE(raw.toUtf8().size(), 255) << raw.toStdString();
        const auto match = grammar.match(raw);
        if (!match.hasMatch()) {
            ADD_FAILURE() << "not a GEDCOM line: " << raw.toStdString();
            continue;
        }
        Line line{match.captured(1).toInt(), match.captured(2).trimmed(), match.captured(3),
                  match.captured(5)};
        EXPECT_LE(line.level, previous + 1) << raw.toStdString();
        EXPECT_TRUE(line.xref.isEmpty() || line.level == 0) << raw.toStdString();
        previous = line.level;
        if (line.level == 0) {
            records.push_back({line, {}, raw + u'\n'});
        } else if (!records.empty()) {
            records.back().lines.push_back(line);
            records.back().text += raw + u'\n';
        }
    }
    return records;
}

class GedcomExportTest : public ::testing::Test {
protected:
    QString exportInto(const QString& folder) {
        const QString file = QDir(folder).filePath(QStringLiteral("Familie.ged"));
        const auto failure = app::GedcomExport(project).write(file, kToday);
        EXPECT_FALSE(failure) << (failure ? failure->describe({}).toStdString() : "");
        return file;
    }
    // What a folder holds, every file below it by its path within.
    static std::set<QString> contents(const QString& folder) {
        std::set<QString> found;
        for (const QString& entry :
             QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
            found.insert(entry);
            for (const QString& inner : contents(QDir(folder).filePath(entry)))
                found.insert(entry + u'/' + inner);
        }
        return found;
    }

    const ProjectDescription project = app::projectDescription();
    QTemporaryDir folder;
};

TEST_F(GedcomExportTest, TheFileKeepsToTheGrammarAndItsReferencesResolveBothWays) {
    const QString file = exportInto(folder.path());
    QFile bytes(file);
    ASSERT_TRUE(bytes.open(QIODevice::ReadOnly));
    const QByteArray raw = bytes.readAll();
    EXPECT_EQ(QString::fromUtf8(raw).toUtf8(), raw) << "UTF-8 throughout";
    const std::vector<Record> records = parse(QString::fromUtf8(raw));
    ASSERT_GE(records.size(), 3u);
    EXPECT_EQ(records.front().head.tag, QStringLiteral("HEAD"));
    EXPECT_EQ(records.back().head.tag, QStringLiteral("TRLR"));
    EXPECT_EQ(records.front().text, QStringLiteral("0 HEAD\n"
                                                   "1 SOUR FAMILIENGALERIE\n"
                                                   "2 VERS " FG_PROJECT_VERSION "\n"
                                                   "2 NAME Familiengalerie\n"
                                                   "1 DATE 13 DEC 2026\n"
                                                   "1 SUBM @U1@\n"
                                                   "1 GEDC\n"
                                                   "2 VERS 5.5.1\n"
                                                   "2 FORM LINEAGE-LINKED\n"
                                                   "1 CHAR UTF-8\n"
                                                   "1 LANG German\n"));

    std::map<QString, const Record*> byXref;
    std::map<QString, int> kinds;
    for (const Record& r : records) {
        if (r.head.xref.isEmpty())
            continue;
        EXPECT_TRUE(byXref.emplace(r.head.xref, &r).second) << r.head.xref.toStdString();
        ++kinds[r.head.tag];
    }
    EXPECT_EQ(kinds[QStringLiteral("INDI")], 64);
    EXPECT_EQ(kinds[QStringLiteral("FAM")], 33);
    EXPECT_EQ(kinds[QStringLiteral("SUBM")], 1);

    // Every pointer names a record of the kind its tag wants, and every link is made from
    // both ends: a person's FAMS by the family's HUSB or WIFE, FAMC by CHIL.
    const std::map<QString, QString> wants = {{"SUBM", "SUBM"}, {"FAMS", "FAM"},  {"FAMC", "FAM"},
                                              {"HUSB", "INDI"}, {"WIFE", "INDI"}, {"CHIL", "INDI"}};
    const auto has = [&](const QString& xref, const QString& tag, const QString& pointer) {
        const auto values = byXref.at(xref)->values(tag);
        return std::ranges::find(values, pointer) != values.end();
    };
    for (const Record& r : records)
        for (const Line& line : r.lines) {
            if (!line.value.startsWith(u'@'))
                continue;
            SCOPED_TRACE(r.head.xref.toStdString() + " " + line.tag.toStdString());
            ASSERT_TRUE(byXref.contains(line.value)) << line.value.toStdString();
            EXPECT_EQ(byXref.at(line.value)->head.tag, wants.at(line.tag));
            if (line.tag == u"FAMS") {
                EXPECT_TRUE(has(line.value, "HUSB", r.head.xref) ||
                            has(line.value, "WIFE", r.head.xref));
            } else if (line.tag == u"FAMC") {
                EXPECT_TRUE(has(line.value, "CHIL", r.head.xref));
            } else if (line.tag == u"HUSB" || line.tag == u"WIFE") {
                EXPECT_TRUE(has(line.value, "FAMS", r.head.xref));
            } else if (line.tag == u"CHIL") {
                EXPECT_TRUE(has(line.value, "FAMC", r.head.xref));
            }
        }
}

// The records of people and families whose facts show each of the file's forms: a title and
// a call name, a birth name beside the name borne last, a birth name not on record, a date
// of month and year, a death with a place alone, a person whose name is on no record, a
// divorce, and a family of one parent.
TEST_F(GedcomExportTest, WritesTheRecordsExpected) {
    const std::vector<Record> records = parse(read(exportInto(folder.path())));
    std::map<QString, QString> text;
    for (const Record& r : records)
        text[r.head.xref] = r.text;
    // clang-format off
    const std::map<QString, QString> expected = {
        {"@I8@", "0 @I8@ INDI\n1 NAME Elisabeth /Vogt/\n2 TYPE birth\n2 GIVN Elisabeth\n2 SURN Vogt\n"
                 "1 NAME Elisabeth /Stolze/\n2 TYPE married\n2 GIVN Elisabeth\n2 SURN Stolze\n1 SEX F\n"
                 "1 BIRT\n2 DATE 6 JUN 1897\n2 PLAC Celle\n1 DEAT\n2 DATE 22 OCT 1979\n2 PLAC Hannover\n"
                 "1 FAMS @F4@\n1 FAMS @F5@\n1 FAMC @F3@\n"
                 "1 OBJE\n2 FILE Familie-Bilder/I8.jpg\n3 FORM jpeg\n2 TITL Elisabeth Stolze\n"},
        {"@I10@", "0 @I10@ INDI\n1 NAME Dr. Karl /Brückner/\n2 NPFX Dr.\n2 GIVN Karl\n2 SURN Brückner\n"
                  "1 SEX M\n1 BIRT\n2 DATE 3 APR 1921\n2 PLAC Hannover\n"
                  "1 FAMS @F8@\n1 FAMS @F9@\n1 FAMS @F10@\n1 FAMC @F4@\n"
                  "1 OBJE\n2 FILE Familie-Bilder/I10.jpg\n3 FORM jpeg\n2 TITL Karl Brückner Dr.\n"},
        {"@I21@", "0 @I21@ INDI\n1 NAME Hinrich Johann /Ohlsen/\n2 GIVN Hinrich Johann\n2 SURN Ohlsen\n"
                  "2 NICK Hinrich\n1 SEX M\n1 BIRT\n2 DATE 11 JAN 1890\n1 DEAT\n2 DATE 5 MAY 1960\n"
                  "2 PLAC Husum\n1 FAMS @F18@\n1 FAMC @F16@\n"
                  "1 OBJE\n2 FILE Familie-Bilder/I21.jpg\n3 FORM jpeg\n2 TITL Hinrich Johann Ohlsen\n"},
        {"@I24@", "0 @I24@ INDI\n1 SEX U\n1 FAMS @F16@\n"
                  "1 OBJE\n2 FILE Familie-Bilder/I24.jpg\n3 FORM jpeg\n"
                  "2 TITL Name unbekannt (Elternteil von Hinrich Johann Ohlsen)\n"},
        {"@I52@", "0 @I52@ INDI\n1 NAME Bernhard /Wendland/\n2 GIVN Bernhard\n2 SURN Wendland\n1 SEX M\n"
                  "1 DEAT\n2 PLAC Königsberg\n1 FAMS @F31@\n"
                  "1 OBJE\n2 FILE Familie-Bilder/I52.jpg\n3 FORM jpeg\n2 TITL Bernhard Wendland\n"},
        {"@I53@", "0 @I53@ INDI\n1 NAME Margarete /Wendland/\n2 TYPE married\n2 GIVN Margarete\n"
                  "2 SURN Wendland\n1 SEX F\n1 BIRT\n2 DATE 4 OCT 1901\n1 DEAT\n2 DATE MAR 1981\n"
                  "2 PLAC Lübeck\n1 FAMS @F31@\n"
                  "1 OBJE\n2 FILE Familie-Bilder/I53.jpg\n3 FORM jpeg\n2 TITL Margarete Wendland\n"},
        {"@F8@", "0 @F8@ FAM\n1 HUSB @I10@\n1 WIFE @I40@\n1 MARR Y\n1 DIV Y\n"},
        {"@F28@", "0 @F28@ FAM\n1 HUSB @I42@\n1 CHIL @I44@\n1 CHIL @I45@\n"},
        {"@F31@", "0 @F31@ FAM\n1 HUSB @I52@\n1 WIFE @I53@\n1 CHIL @I55@\n1 CHIL @I54@\n"},
    };
    // clang-format on
    for (const auto& [xref, record] : expected)
        EXPECT_EQ(text[xref].toStdString(), record.toStdString());
}

// Each person's portrait beside the file, as the JPEG file the windows show.
TEST_F(GedcomExportTest, LinksEveryPersonsPortraitWrittenBesideTheFile) {
    const QString file = exportInto(folder.path());
    const std::vector<Record> records = parse(read(file));
    int linked = 0;
    for (const Record& r : records) {
        if (r.head.tag != u"INDI")
            continue;
        const auto files = r.values(QStringLiteral("FILE"), 2);
        ASSERT_EQ(files.size(), 1u) << r.head.xref.toStdString();
        const QString picture = QFileInfo(file).dir().filePath(files.front());
        EXPECT_FALSE(QImage(picture, "JPEG").isNull()) << picture.toStdString();
        ++linked;
    }
    EXPECT_EQ(linked, 64);
    // Karl Brückner Dr. as the gallery's Picture1 shows him, Johann Vogt as Form2's Picture4.
    const QString content = QStringLiteral(FG_PICTURE_CONTENT "/portraits/");
    EXPECT_EQ(read(folder.filePath("Familie-Bilder/I10.jpg")).toUtf8(),
              read(content + "form1_picture1.jpg").toUtf8());
    EXPECT_EQ(read(folder.filePath("Familie-Bilder/I3.jpg")).toUtf8(),
              read(content + "form2_picture4.jpg").toUtf8());
    EXPECT_EQ(contents(folder.path()).size(), 1u + 1u + 64u) << "the file, its folder, 64 pictures";
}

// A failure leaves no file half-written and none of the export behind, and names the path
// and the reason.
TEST_F(GedcomExportTest, AFailureLeavesNothingBehindAndSaysWhereAndWhy) {
    const auto expectFailure = [&](const QString& file, const QString& reason) {
        const std::set<QString> before = contents(folder.path());
        const auto failure = app::GedcomExport(project).write(file, kToday);
        ASSERT_TRUE(failure);
        EXPECT_TRUE(failure->path.startsWith(QFileInfo(file).path()))
            << failure->path.toStdString();
        EXPECT_EQ(failure->reason, reason);
        EXPECT_EQ(contents(folder.path()), before);
    };

    {
        SCOPED_TRACE("a name that exists as a folder");
        const QString name = folder.filePath(QStringLiteral("Ordner.ged"));
        ASSERT_TRUE(QDir().mkdir(name));
        expectFailure(name, QStringLiteral("Unter diesem Namen gibt es einen Ordner."));
    }
    {
        SCOPED_TRACE("a folder that may not be written");
        const QString file = unwritableFile(folder, QStringLiteral("Familie.ged"));
        const auto failure = app::GedcomExport(project).write(file, kToday);
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->reason, QStringLiteral("Dort darf nicht geschrieben werden."));
        EXPECT_FALSE(QFileInfo::exists(file));
        EXPECT_FALSE(QFileInfo::exists(app::GedcomExport::pictureFolder(file)));
    }
    {
        SCOPED_TRACE("a disk that takes no more: writes past 8 KiB fail");
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit before{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
        rlimit small = before;
        small.rlim_cur = 8 * 1024;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        // The pictures fit, the GEDCOM file does not: written first, they go again.
        const QString file = folder.filePath(QStringLiteral("Voll.ged"));
        const auto failure = app::GedcomExport(project).write(file, kToday);
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &before), 0);
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->path, file);
        EXPECT_EQ(failure->reason,
                  QStringLiteral("Die Datei wird größer, als das System erlaubt."));
        EXPECT_FALSE(QFileInfo::exists(file));
        EXPECT_FALSE(QFileInfo::exists(app::GedcomExport::pictureFolder(file)));
    }
    {
        SCOPED_TRACE("a picture folder with a file of the user's in it, which stays");
        const QString file = folder.filePath(QStringLiteral("Leer.ged"));
        const QString pictures = app::GedcomExport::pictureFolder(file);
        ASSERT_TRUE(QDir().mkdir(pictures));
        QFile own(QDir(pictures).filePath(QStringLiteral("eigenes.txt")));
        ASSERT_TRUE(own.open(QIODevice::WriteOnly));
        own.close();
        ASSERT_TRUE(QDir().mkdir(file)); // and the file's name taken by a folder
        expectFailure(file, QStringLiteral("Unter diesem Namen gibt es einen Ordner."));
        EXPECT_TRUE(own.exists());
    }
}

class ExportActionTest : public GalleryTest {
protected:
    void SetUp() override {
        GalleryTest::SetUp();
        extensions = {app::addWindowActions};
    }
    // Ctrl+Shift+E in the window, as the user presses it.
    void pressControlShiftE(FormWindow& window) {
        activate(window);
        key(window, Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
    }
    QTemporaryDir folder;
};

TEST_F(ExportActionTest, ControlShiftEAsksForTheFileAndWritesTheFamily) {
    open();
    const QString file = folder.filePath(QStringLiteral("Familie.ged"));
    ModalAnswers answers(ModalAnswers::saveAs(file));
    pressControlShiftE(gallery());
    EXPECT_EQ(answers.saveDialogs, 1);
    EXPECT_TRUE(answers.messages.isEmpty());
    EXPECT_TRUE(read(file).startsWith(QStringLiteral("0 HEAD\n")));
    EXPECT_EQ(QDir(app::GedcomExport::pictureFolder(file)).entryList(QDir::Files).size(), 64);
    EXPECT_TRUE(reports.empty());
}

TEST_F(ExportActionTest, AFailureShowsAGermanErrorBoxWithThePathAndTheReason) {
    open();
    const QString file = unwritableFile(folder, QStringLiteral("Familie.ged"));
    ModalAnswers answers(ModalAnswers::saveAs(file));
    pressControlShiftE(gallery());
    EXPECT_EQ(answers.saveDialogs, 1);
    EXPECT_EQ(
        answers.messages,
        QStringList() << QStringLiteral("Die Familie konnte nicht exportiert werden.\n\nDatei: %1\n"
                                        "Grund: Dort darf nicht geschrieben werden.")
                             .arg(app::GedcomExport::pictureFolder(file)));
}

} // namespace
} // namespace fg::test
