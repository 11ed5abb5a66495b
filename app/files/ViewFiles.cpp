// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/files/ViewFiles.h"

#include "app/files/ViewPainting.h"
#include "app/files/WholeFile.h"
#include "scene/runtime/FormsRuntime.h"
#include "scene/widgets/FormWindow.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <cmath>

namespace fg::app {
namespace {

// Paints the view on a device that writes into the buffer; whether it all went.
bool paintInto(FormWindow& window, QPaintDevice& device) {
    QPainter painter;
    // begin fails where the device cannot be painted on; the caller then gets empty bytes, which
    // saveView reports as the view not drawable in that form.
    if (!painter.begin(&device))
        return false;
    paintView(window, painter);
    // end() also finishes the device's output, so its result says whether the whole page or
    // picture went out, not only whether painting began.
    return painter.end();
}

} // namespace

// The three types each have a row in kViewFileKinds, so the loop finds them; a type without a row
// would fall back to the first row, PDF.
const ViewFileKind& kindOf(ViewFileType type) {
    for (const ViewFileKind& kind : kViewFileKinds)
        if (kind.type == type)
            return kind;
    return kViewFileKinds[0];
}

ViewFileName viewFileName(const QString& chosen, ViewFileType chosenType) {
    // suffix() is the text after the last dot, matched without regard to case: "Ansicht.PNG"
    // chosen as PDF stays "Ansicht.PNG" and becomes a PNG.
    const QString suffix = QFileInfo(chosen).suffix();
    for (const ViewFileKind& kind : kViewFileKinds)
        if (suffix.compare(QLatin1String(kind.suffix), Qt::CaseInsensitive) == 0)
            return {chosen, kind.type};
    return {chosen + QLatin1Char('.') + QLatin1String(kindOf(chosenType).suffix), chosenType};
}

QString viewName(const FormWindow& window) {
    const FormInstance* instance = window.instance();
    if (instance && instance == instance->runtime().startupInstance())
        return QStringLiteral("Familiengalerie");
    // Without the blanks that push the caption to the right in the title bar.
    return window.windowTitle().trimmed();
}

int pngScale(const FormWindow& window) {
    // A ratio of 1.0 gives ceil 1, raised to 2; a ratio of 2.5 gives 3.
    return std::max(2, int(std::ceil(window.devicePixelRatioF())));
}

QByteArray pdfOfView(FormWindow& window) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The writer lives only in this block, so it is gone before the buffer's bytes are taken
        // below.
        QPdfWriter pdf(&buffer);
        pdf.setCreator(QStringLiteral("Familiengalerie"));
        pdf.setTitle(viewName(window));
        // One page of the view's size: a pixel at 96 dots per inch is three quarters of a
        // point.
        pdf.setResolution(96);
        // A window of 800 x 600 pixels gives a page of 600 x 450 points; ExactMatch keeps that
        // size instead of snapping it to a standard paper size.
        pdf.setPageSize(QPageSize(QSizeF(window.size()) * 0.75, QPageSize::Point, QString(),
                                  QPageSize::ExactMatch));
        pdf.setPageMargins(QMarginsF());
        if (!paintInto(window, pdf))
            return {};
    }
    return buffer.data();
}

QByteArray pngOfView(FormWindow& window, int scale) {
    // A window of 400 x 300 at scale 2 is an image of 800 x 600; the ratio set next lets paintView
    // draw in the window's own pixels.
    QImage image(window.size() * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    // RGB32 has no transparency and starts with undefined pixels, so the background is filled
    // white first.
    image.fill(Qt::white);
    if (!paintInto(window, image))
        return {};
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return {};
    return buffer.data();
}

QByteArray svgOfView(FormWindow& window) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(window.size());
    // The drawing's coordinates are the window's pixels, from its top left corner at 0, 0.
    svg.setViewBox(window.rect());
    svg.setResolution(96);
    svg.setTitle(viewName(window));
    svg.setDescription(QStringLiteral("Familiengalerie"));
    if (!paintInto(window, svg))
        return {};
    return buffer.data();
}

std::optional<FileFailure> saveView(FormWindow& window, const QString& path, ViewFileType type) {
    QByteArray bytes;
    switch (type) {
    case ViewFileType::Pdf:
        bytes = pdfOfView(window);
        break;
    case ViewFileType::Png:
        bytes = pngOfView(window, pngScale(window));
        break;
    case ViewFileType::Svg:
        bytes = svgOfView(window);
        break;
    }
    // Empty bytes are the sign that making the view's bytes failed; nothing is written then and
    // any file already there is left as it was.
    if (bytes.isEmpty())
        return FileFailure{path, QStringLiteral("Die Ansicht ließ sich nicht in dieser Form "
                                                "zeichnen.")};
    return writeWholeFile(path, bytes);
}

} // namespace fg::app
