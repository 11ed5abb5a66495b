// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/widgets/PortraitBox.h"

#include "pictures/Fitting.h"
#include "scene/model/Twips.h"
#include "scene/widgets/Colour.h"
#include "scene/widgets/Edges.h"
#include "scene/widgets/FormWindow.h"

#include <QMouseEvent>
#include <QPainter>

namespace fg {

// Tab is the only way into the box's keyboard focus, and mouse tracking makes moves raise
// MouseMove even with no button held.
PortraitBox::PortraitBox(FormWindow& window, const SceneRecord& record, QWidget* parent)
    : QWidget(parent), window_(window), record_(record) {
    // paintEvent paints the box itself, so Qt does not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::TabFocus);
    resize(toPixels(record.width), toPixels(record.height));
}

void PortraitBox::raiseEvent(Event event) {
    window_.portraitEvent(record_, event);
}

void PortraitBox::raiseDoubleClick() {
    // Both events go out, Click before DblClick, in that order.
    raiseEvent(Event::Click);
    raiseEvent(Event::DblClick);
}

bool PortraitBox::reactsTo(Event event) const {
    return window_.reactsTo(record_, event);
}

void PortraitBox::preparePicture() {
    // The flag is set before decoding, so a picture that fails leaves picture_ null and is not
    // tried again.
    if (!std::exchange(pictureDecoded_, true))
        picture_ = window_.decodePicture(record_);
}

QRect PortraitBox::clientArea() const {
    return pictures::clientArea(size(), record_.threeD);
}

// A box shown before the window prepares its pictures decodes its own here.
void PortraitBox::showEvent(QShowEvent*) {
    preparePicture();
}

void PortraitBox::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QPalette& palette = this->palette();
    // The focus border appears only when the focus came by keyboard, and it takes the place of the
    // sunken edge or flat border.
    if (hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange))
        drawFocusBorder(painter, rect(), pictures::borderWidth(record_.threeD),
                        palette.color(QPalette::Active, QPalette::Highlight));
    else if (record_.threeD)
        drawSunkenEdge(painter, rect(), palette);
    else
        drawFlatBorder(painter, rect(), toQColor(colour::kWindowFrame, palette));
    const QRect client = clientArea();
    painter.fillRect(client, toQColor(record_.backColor, palette));
    painter.setClipRect(client);
    if (picture_)
        painter.drawImage(client.topLeft(), *picture_);
    // Lines are painted in client coordinates: with the client area at (2,2), a dirty point at
    // (10,10) becomes (8,8).
    painter.translate(client.topLeft());
    window_.paintLines(painter, record_.index, event->region().translated(-client.topLeft()));
}

void PortraitBox::mousePressEvent(QMouseEvent* event) {
    event->accept();
    click_.pressed(*event, true);
}

void PortraitBox::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    // A press always counts, but a release only counts as a click while the pointer is still over
    // the box.
    if (click_.released(*event, rect().contains(event->position().toPoint())))
        raiseEvent(Event::Click);
}

void PortraitBox::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
    if (click_.doublePressed(*event))
        raiseEvent(Event::DblClick);
}

void PortraitBox::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    // Unlike the window, the box raises MouseMove for every move, with no check of what lies under
    // the pointer.
    raiseEvent(Event::MouseMove);
}

} // namespace fg
