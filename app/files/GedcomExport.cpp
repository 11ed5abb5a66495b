// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/files/GedcomExport.h"

#include "app/files/WholeFile.h"
#include "family/Gedcom.h"
#include "family/Portraits.h"
#include "pictures/PictureRecord.h"
#include "scene/model/StoredForm.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <map>
#include <vector>

namespace fg::app {
namespace {

// The JPEG file of each person's portrait: the first of the person's portraits, window by
// window, that shows a picture.
std::map<family::Who, QByteArray> portraitFiles(const ProjectDescription& project) {
    // Each window's scene is decoded at most once and reused for every later person in that
    // window.
    std::map<QString, Scene> scenes;
    std::map<family::Who, QByteArray> files;
    for (const family::PortraitPerson& shown : family::portraits()) {
        // The first portrait wins: a person who already has a file is skipped.
        if (files.contains(shown.who))
            continue;
        const QString window =
            QString::fromUtf8(shown.window.data(), qsizetype(shown.window.size()));
        auto scene = scenes.find(window);
        if (scene == scenes.end()) {
            const auto windowClass = std::ranges::find(project.windowClasses, window,
                                                       [](const FormClass* c) { return c->name; });
            // A window name that is not among the project's classes is skipped.
            if (windowClass == project.windowClasses.end())
                continue;
            scene = scenes.emplace(window, decodeScene((*windowClass)->storedScene, window)).first;
        }
        const SceneRecord* portrait = scene->second.find(
            QString::fromUtf8(shown.portrait.data(), qsizetype(shown.portrait.size())));
        // A missing record, or one without picture data, leaves the person without a file.
        if (!portrait || portrait->picture.isEmpty())
            continue;
        try {
            const QByteArrayView file = pictures::imageFileOf(portrait->picture);
            // Only JPEG pictures are kept, matching the .jpg names; any other format leaves the
            // person without a file.
            if (pictures::formatOf(file) == pictures::ImageFormat::Jpeg)
                files.emplace(shown.who, file.toByteArray());
        } catch (const pictures::PictureError&) {
            // A picture the window cannot show either: the person goes without.
        }
    }
    return files;
}

QString pictureName(family::Who who) {
    // Who counts from 0 but the names count from 1, so who 0 gives I1.jpg.
    return QStringLiteral("I%1.jpg").arg(int(who) + 1);
}

} // namespace

GedcomExport::GedcomExport(const ProjectDescription& project) : project_(project) {}

QString GedcomExport::pictureFolder(const QString& gedcomFile) {
    const QFileInfo file(gedcomFile);
    // completeBaseName drops only the last suffix, so /docs/Familie.ged gives
    // /docs/Familie-Bilder.
    return file.dir().filePath(file.completeBaseName() + QStringLiteral("-Bilder"));
}

std::optional<FileFailure> GedcomExport::write(const QString& gedcomFile,
                                               family::Date today) const {
    // A folder at the target name fails before anything is made or written.
    if (QFileInfo(gedcomFile).isDir())
        return FileFailure{gedcomFile, QStringLiteral("Unter diesem Namen gibt es einen Ordner.")};
    const QString folder = pictureFolder(gedcomFile);
    const QFileInfo folderInfo(folder);
    if (folderInfo.exists() && !folderInfo.isDir())
        return FileFailure{folder, QStringLiteral("Unter diesem Namen gibt es eine Datei, wo der "
                                                  "Ordner für die Bilder hin soll.")};
    // Only a folder made here is removed again when the export fails.
    const bool madeFolder = !folderInfo.exists();
    if (madeFolder && !QDir().mkdir(folder)) {
        // errno is read straight after the failed call to choose the reason.
        return FileFailure::of(
            folder, errno, QStringLiteral("Der Ordner für die Bilder ließ sich nicht anlegen."));
    }

    // Should anything fail, what this export wrote goes again; pictures that were there
    // before stay, whole as QSaveFile leaves them.
    std::vector<QString> written;
    // Only new picture files are removed, then rmdir runs. rmdir removes only an empty folder, so
    // a folder made here goes, while one that existed before stays.
    const auto undo = [&] {
        for (const QString& file : written)
            QFile::remove(file);
        if (madeFolder)
            QDir().rmdir(folder);
    };
    const auto files = portraitFiles(project_);
    for (const auto& [who, bytes] : files) {
        const QString path = QDir(folder).filePath(pictureName(who));
        // A picture that existed is overwritten but not recorded, so undo leaves it in place.
        const bool existed = QFileInfo::exists(path);
        if (auto failure = writeWholeFile(path, bytes)) {
            undo();
            return failure;
        }
        if (!existed)
            written.push_back(path);
    }

    // The GEDCOM points at pictures by a path relative to its own folder, for example
    // Familie-Bilder/I3.jpg.
    const QString relativeFolder = QFileInfo(folder).fileName();
    const std::string text =
        family::gedcom({"Familiengalerie", FG_VERSION, today}, [&](family::Who who) -> std::string {
            // People without a portrait file get an empty path.
            if (!files.contains(who))
                return {};
            return (relativeFolder + u'/' + pictureName(who)).toStdString();
        });
    // The GEDCOM file is written last, after all the pictures, so a failure here undoes the
    // pictures as well.
    if (auto failure = writeWholeFile(gedcomFile, QByteArray::fromStdString(text))) {
        undo();
        return failure;
    }
    return std::nullopt;
}

} // namespace fg::app
