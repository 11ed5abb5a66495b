#include "scene/InfoList.h"

#include "scene/Colour.h"
#include "scene/Twips.h"

#include <QPainter>
#include <QStyledItemDelegate>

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
    // No focus frame: styles such as Fusion draw it as a tinted fill over the whole row, so
    // that the list no longer shows its BackColor once it has the keyboard focus.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem plain(option);
        plain.state &= ~QStyle::State_HasFocus;
        QStyledItemDelegate::paint(painter, plain, index);
    }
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

void InfoList::prepareText() const {
    QImage scratch(64, kRowHeight, QImage::Format_RGB32);
    QPainter painter(&scratch);
    painter.setFont(font());
    painter.drawText(scratch.rect(), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Kelvorn * 0123456789 geb. gest. ÄÖÜäöüß,.-()"));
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
