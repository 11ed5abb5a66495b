// The info list draws its rows itself, laying each text out once; what it shows is what the
// widget style draws for a plain item view row of 13 pixels without a focus frame: for every
// hover of every family-tree window, and with the keyboard focus on the list.
#include "TreeWindowTest.h"
#include "TreeWindows.h"
#include "scene/widgets/InfoList.h"

#include <QListWidget>
#include <QStyledItemDelegate>

namespace fg::test {
namespace {

// The style's own drawing of a row, at the list's row height and without the focus frame.
class StyleDrawnRows : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(), InfoList::kRowHeight};
    }
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem plain(option);
        plain.state &= ~QStyle::State_HasFocus;
        QStyledItemDelegate::paint(painter, plain, index);
    }
};

// What the list shows with its own rows and with the style's.
std::pair<QImage, QImage> bothDrawings(QListWidget& list) {
    const QImage own = list.grab().toImage();
    QAbstractItemDelegate* ownRows = list.itemDelegate();
    StyleDrawnRows styleRows;
    list.setItemDelegate(&styleRows);
    list.doItemsLayout();
    const QImage style = list.grab().toImage();
    list.setItemDelegate(ownRows);
    list.doItemsLayout();
    return {own, style};
}

class ListDrawing : public TreeWindowTest {};

TEST_F(ListDrawing, RowsShowAsTheStyleDrawsThem) {
    for (const TreeWindow& tree : treeWindows()) {
        SCOPED_TRACE(tree.name);
        inTreeWindow(tree.name, [&](FormWindow& window) {
            auto& list = *static_cast<QListWidget*>(window.widgetOf(QStringLiteral("List1")));
            for (const HoverLines& portrait : hoverLines()) {
                if (QLatin1String(portrait.window) != QLatin1String(tree.name))
                    continue;
                SCOPED_TRACE(portrait.portrait);
                moveTo(window, centreOf(window, QLatin1String(portrait.portrait)));
                const auto [own, style] = bothDrawings(list);
                EXPECT_TRUE(own == style);
            }
            list.setFocus();
            processEvents();
            const auto [own, style] = bothDrawings(list);
            EXPECT_TRUE(own == style) << "with the keyboard focus";
        });
    }
}

} // namespace
} // namespace fg::test
