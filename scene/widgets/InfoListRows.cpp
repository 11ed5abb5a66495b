// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/widgets/InfoListRows.h"

#include "scene/widgets/InfoList.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>
#include <QtMath>

namespace fg {

// The list gives each row its whole width and shows no horizontal scroll bar, so a row asks
// for no width of its own: measuring its text would lay the text out once more at every line
// that a handler adds.
QSize InfoListRows::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const {
    return {1, InfoList::kRowHeight};
}

// A row as the style draws an item view's plain text row, without its focus frame (styles
// such as Fusion draw it as a tinted fill over the whole row, so that the list would no
// longer show its BackColor once it has the keyboard focus), and with the text laid out once:
// the style lays it out three times (to size, to elide and to draw), which made up most of a
// hover's work.
void InfoListRows::paint(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const {
    QStyleOptionViewItem row(option);
    initStyleOption(&row, index);
    if (row.text.isEmpty())
        return;
    QPalette::ColorGroup group =
        (row.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(row.state & QStyle::State_Active))
        group = QPalette::Inactive;
    // The style's text box: as high as the text's line, rounded up, and centred in the row by
    // whole pixels; the line centred in the box; a margin on the left.
    const QFontMetricsF metrics(row.font);
    const qreal lineHeight = metrics.ascent() + metrics.descent();
    const int box = qCeil(lineHeight);
    const int boxTop = row.rect.top() + (row.rect.height() - box) / 2;
    const QString shown =
        fits(row.text, row) ? row.text : metrics.elidedText(row.text, Qt::ElideRight, room(row));
    painter->save();
    painter->setClipRect(row.rect);
    painter->setFont(row.font);
    painter->setPen(row.palette.color(group, QPalette::Text));
    painter->drawStaticText(
        QPointF(row.rect.right() + 1 - room(row), boxTop + (box - lineHeight) / 2),
        laidOut(shown, row.font));
    painter->restore();
}

int InfoListRows::margin(const QStyleOptionViewItem& row) {
    const QStyle* style = row.widget ? row.widget->style() : QApplication::style();
    return style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, row.widget) + 1;
}

// The room reaches the row's right edge: the family's longest lines use the margin there.
qreal InfoListRows::room(const QStyleOptionViewItem& row) {
    return row.rect.width() - margin(row);
}

bool InfoListRows::fits(const QString& text, const QStyleOptionViewItem& row) const {
    return laidOut(text, row.font).size().width() <= room(row);
}

// The tooltip of a row is its whole line, where the row cuts it short; else there is none.
bool InfoListRows::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                             const QStyleOptionViewItem& option, const QModelIndex& index) {
    if (event->type() != QEvent::ToolTip)
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    QStyleOptionViewItem row(option);
    initStyleOption(&row, index);
    if (row.text.isEmpty() || fits(row.text, row)) {
        QToolTip::hideText();
        return true;
    }
    QToolTip::showText(event->globalPos(), row.text, view);
    return true;
}

// The family's texts are fixed: each line is shaped once while the list exists, not at every
// hover that shows it. (The shaped lines hold on to Qt's font engines, so they go with the
// list and not at the program's exit, after the application.)
const QStaticText& InfoListRows::laidOut(const QString& text, const QFont& font) const {
    if (font != cachedFont_) {
        cache_.clear();
        cachedFont_ = font;
    }
    auto found = cache_.find(text);
    if (found == cache_.end()) {
        QStaticText line(text);
        line.setTextFormat(Qt::PlainText);
        line.prepare(QTransform(), font);
        found = cache_.insert(text, line);
    }
    return *found;
}

} // namespace fg
