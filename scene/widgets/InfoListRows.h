#pragma once
// How the info list draws its rows: every row exactly 13 pixels high, whatever the style would
// make of the font; the text as the style draws an item view's plain text row, laid out once
// per text and kept while the list exists.

#include <QFont>
#include <QHash>
#include <QStaticText>
#include <QStyledItemDelegate>

namespace fg {

class InfoListRows : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    const QStaticText& laidOut(const QString& text, const QFont& font) const;

    mutable QFont cachedFont_;
    mutable QHash<QString, QStaticText> cache_;
};

} // namespace fg
