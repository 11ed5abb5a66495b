#include "scene/widgets/InfoListRows.h"

#include "scene/widgets/InfoList.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>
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
    const QStyle* style = row.widget ? row.widget->style() : QApplication::style();
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, row.widget) + 1;
    painter->save();
    painter->setClipRect(row.rect);
    painter->setFont(row.font);
    painter->setPen(row.palette.color(group, QPalette::Text));
    painter->drawStaticText(QPointF(row.rect.left() + margin, boxTop + (box - lineHeight) / 2),
                            laidOut(row.text, row.font));
    painter->restore();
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
