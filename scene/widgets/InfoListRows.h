// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the info list draws its rows: every row exactly 13 pixels high, whatever the style would
// make of the font; the text as the style draws an item view's plain text row, laid out once
// per text and kept while the list exists. A line wider than the list, as in a font other
// than the one the list asks for, ends in "…" and shows whole as the row's tooltip; screen
// readers read it whole in any case.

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
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

private:
    // The style's margin before a row's text, the room for the text after it, and whether a
    // text fits it.
    static int margin(const QStyleOptionViewItem& row);
    static qreal room(const QStyleOptionViewItem& row);
    bool fits(const QString& text, const QStyleOptionViewItem& row) const;
    const QStaticText& laidOut(const QString& text, const QFont& font) const;

    mutable QFont cachedFont_;
    mutable QHash<QString, QStaticText> cache_;
};

} // namespace fg
