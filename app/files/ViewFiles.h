// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window's view as a file: a PDF page of the view's size, a PNG picture or an SVG drawing
// (ViewPainting.h). Each is made in memory and then written whole, or not at all.

#include "app/files/FileFailure.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace fg {
class FormWindow;
}

namespace fg::app {

enum class ViewFileType { Pdf, Png, Svg };

struct ViewFileKind {
    ViewFileType type;
    const char* suffix;
    const char* filter; // as the save dialog offers it
};

// clang-format off
inline constexpr ViewFileKind kViewFileKinds[] = {
//   type                 suffix  filter
    {ViewFileType::Pdf,   "pdf",  "PDF-Dokument (*.pdf)"},
    {ViewFileType::Png,   "png",  "PNG-Bild (*.png)"},
    {ViewFileType::Svg,   "svg",  "SVG-Zeichnung (*.svg)"},
};
// clang-format on

const ViewFileKind& kindOf(ViewFileType type);

// The file a chosen name stands for: a name with the suffix of one of the types is of that
// type; any other name gets the chosen type's suffix ("Ansicht.txt" as PNG is
// "Ansicht.txt.png").
struct ViewFileName {
    QString path;
    ViewFileType type;
};
ViewFileName viewFileName(const QString& chosen, ViewFileType chosenType);

// The view's name, for its file and as its title: "Familiengalerie" for the startup window,
// whose caption is a sentence of help; the caption of any other ("Kelvorn von Karl Brückner").
QString viewName(const FormWindow& window);

// The PNG's scale: twice the window's pixels, or the screen's ratio where that is denser,
// always a whole number so that each pixel of a picture or line becomes an even block.
int pngScale(const FormWindow& window);

// The view in each type's bytes; empty where it could not be made.
QByteArray pdfOfView(FormWindow& window);
QByteArray pngOfView(FormWindow& window, int scale);
QByteArray svgOfView(FormWindow& window);

// Writes the view as a file of the type; what failed, or nothing.
std::optional<FileFailure> saveView(FormWindow& window, const QString& path, ViewFileType type);

} // namespace fg::app
