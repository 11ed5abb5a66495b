// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/widgets/InfoList.h"

#include "scene/model/Twips.h"
#include "scene/widgets/Colour.h"
#include "scene/widgets/Edges.h"
#include "scene/widgets/InfoListRows.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

namespace fg {

InfoList::InfoList(const SceneRecord& record, QWidget* parent) : QListWidget(parent) {
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setLineWidth(2);
    setItemDelegate(new InfoListRows(this));
    setUniformItemSizes(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setFocusPolicy(Qt::TabFocus);
    // The list only shows lines: its colours stay BackColor and ForeColor, also when it takes
    // the focus from a portrait that hides.
    setSelectionMode(QAbstractItemView::NoSelection);
    setTextElideMode(Qt::ElideNone);

    // The font by pixel size, so that the rows keep their height on any screen; condensed and
    // at 10 pixels, so that the longest lines of 37 characters fit the narrowest list.
    QFont font(QStringLiteral("DejaVu Sans Condensed"));
    font.setPixelSize(10);
    setFont(font);

    // The colours explicitly, so that the widget style does not decide them.
    QPalette palette = this->palette();
    const QColor back = toQColor(record.backColor, palette);
    const QColor fore = toQColor(record.foreColor, palette);
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, back);
        palette.setColor(group, QPalette::Text, fore);
        // The sunken edge in the system's 3D colours.
        palette.setColor(group, QPalette::Light, toQColor(colour::kButtonHighlight, palette));
        palette.setColor(group, QPalette::Dark, toQColor(colour::kButtonShadow, palette));
        palette.setColor(group, QPalette::Shadow, toQColor(colour::k3DDarkShadow, palette));
        palette.setColor(group, QPalette::Midlight, toQColor(colour::k3DLight, palette));
    }
    setPalette(palette);
    setAutoFillBackground(true);

    setGeometry(0, 0, toPixels(record.width), toPixels(record.height));
}

bool InfoList::event(QEvent* event) {
    // The list's own paint is its sunken edge (the rows are the viewport's): whole pixels
    // at any device pixel ratio, where the style's frame would draw thin lines.
    if (event->type() != QEvent::Paint)
        return QListWidget::event(event);
    QPainter painter(this);
    drawSunkenEdge(painter, rect(), palette());
    return true;
}

QStringList InfoList::lines() const {
    QStringList texts;
    texts.reserve(count());
    for (int i = 0; i < count(); ++i)
        texts << item(i)->text();
    return texts;
}

void InfoList::showLines(const QStringList& texts) {
    if (lines() == texts)
        return;
    clear();
    addItems(texts);
}

void InfoList::prepareText() const {
    // Every glyph that the family's texts use, so that none is drawn for the first time
    // while a hover waits for it.
    static const QString sample = [] {
        QString text;
        for (char16_t c = u' '; c <= u'~'; ++c)
            text += QChar(c);
        return text + QStringLiteral("ÄÖÜäöüß");
    }();
    QImage scratch(QFontMetrics(font()).horizontalAdvance(sample) + 1, kRowHeight,
                   QImage::Format_RGB32);
    QPainter painter(&scratch);
    painter.setFont(font());
    painter.drawText(scratch.rect(), Qt::AlignLeft | Qt::AlignVCenter, sample);
}

// An item view lays its rows out in a pass of its own after the next paint, which then paints
// the list a second time. The list lays them out at once instead, so that a handler's Clear
// and AddItems reach the screen in one paint.
void InfoList::reset() {
    QListWidget::reset();
    executeDelayedItemsLayout();
}

void InfoList::rowsInserted(const QModelIndex& parent, int start, int end) {
    QListWidget::rowsInserted(parent, start, end);
    executeDelayedItemsLayout();
}

} // namespace fg
