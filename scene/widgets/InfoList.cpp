#include "scene/widgets/InfoList.h"

#include "scene/model/Twips.h"
#include "scene/widgets/Colour.h"
#include "scene/widgets/Edges.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QStaticText>
#include <QStyledItemDelegate>
#include <QtMath>

namespace fg {
namespace {

// Every row exactly 13 pixels high, whatever the style would make of the font.
class FixedRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The list gives each row its whole width and shows no horizontal scroll bar, so a row
    // asks for no width of its own: measuring its text would lay the text out once more at
    // every line that a handler adds.
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
        return {1, InfoList::kRowHeight};
    }
    // A row as the style draws an item view's plain text row, without its focus frame
    // (styles such as Fusion draw it as a tinted fill over the whole row, so that the list
    // would no longer show its BackColor once it has the keyboard focus), and with the text
    // laid out once: the style lays it out three times (to size, to elide and to draw),
    // which made up most of a hover's work.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem row(option);
        initStyleOption(&row, index);
        if (row.text.isEmpty())
            return;
        QPalette::ColorGroup group =
            (row.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
        if (group == QPalette::Normal && !(row.state & QStyle::State_Active))
            group = QPalette::Inactive;
        // The style's text box: as high as the text's line, rounded up, and centred in the
        // row by whole pixels; the line centred in the box; a margin on the left.
        const QFontMetricsF metrics(row.font);
        const qreal lineHeight = metrics.ascent() + metrics.descent();
        const int box = qCeil(lineHeight);
        const int boxTop = row.rect.top() + (row.rect.height() - box) / 2;
        const QStyle* style = row.widget ? row.widget->style() : QApplication::style();
        const int margin =
            style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, row.widget) + 1;
        painter->save();
        painter->setClipRect(row.rect);
        painter->setFont(row.font);
        painter->setPen(row.palette.color(group, QPalette::Text));
        painter->drawStaticText(QPointF(row.rect.left() + margin, boxTop + (box - lineHeight) / 2),
                                laidOut(row.text, row.font));
        painter->restore();
    }

private:
    // The family's texts are fixed: each line is shaped once while the list exists, not at
    // every hover that shows it. (The shaped lines hold on to Qt's font engines, so they go
    // with the list and not at the program's exit, after the application.)
    const QStaticText& laidOut(const QString& text, const QFont& font) const {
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

    mutable QFont cachedFont_;
    mutable QHash<QString, QStaticText> cache_;
};

} // namespace

InfoList::InfoList(const SceneRecord& record, QWidget* parent) : QListWidget(parent) {
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setLineWidth(2);
    setItemDelegate(new FixedRowDelegate(this));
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
