// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The family written out for other genealogy programs: a GEDCOM file and, in a folder beside
// it named after it ("Familie.ged", "Familie-Bilder"), each person's portrait as the JPEG
// file the program carries. Every file is written whole or not at all (QSaveFile), the
// GEDCOM file last; where one fails, the pictures written before it are taken away again.

#include "app/files/FileFailure.h"
#include "family/Date.h"
#include "scene/runtime/ProjectDescription.h"

#include <QString>
#include <optional>

namespace fg::app {

class GedcomExport {
public:
    explicit GedcomExport(const ProjectDescription& project);

    // The folder of the portraits for a GEDCOM file.
    static QString pictureFolder(const QString& gedcomFile);

    // Writes the family; what failed, or nothing.
    std::optional<FileFailure> write(const QString& gedcomFile, family::Date today) const;

private:
    const ProjectDescription& project_;
};

} // namespace fg::app
