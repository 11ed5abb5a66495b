// SPDX-License-Identifier: GPL-3.0-or-later
// The info list draws its rows itself, laying each text out once; what it shows is what the
// widget style draws for a plain item view row of 13 pixels without a focus frame: for every
// hover of every family-tree window, and with the keyboard focus on the list.
#include "TreeWindowTest.h"
#include "TreeWindows.h"
#include "scene/widgets/InfoList.h"

#include <QAccessible>
#include <QApplication>
#include <QHelpEvent>
#include <QListWidget>
#include <QStyledItemDelegate>
#include <QToolTip>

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

// The tooltip a row shows where the pointer rests on it; empty where it shows none.
QString tooltipOf(QListWidget& list, int row) {
    QToolTip::hideText();
    const QPoint at = list.visualItemRect(list.item(row)).center();
    QHelpEvent help(QEvent::ToolTip, at, list.viewport()->mapToGlobal(at));
    QApplication::sendEvent(list.viewport(), &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

// In a font wider than the one the list asks for (as where the user's font settings replace
// it), a line too long for the list ends in "…" inside the row instead of running off its
// edge, and shows whole as its tooltip and to screen readers; a line that fits has no
// tooltip.
TEST_F(ListDrawing, ALineTooWideEndsInAnEllipsisAndShowsWholeAsTooltip) {
    inTreeWindow("Form2", [&](FormWindow& window) {
        auto& list = *static_cast<QListWidget*>(window.widgetOf(QStringLiteral("List1")));
        moveTo(window, centreOf(window, QStringLiteral("Picture1")));
        const QStringList lines = hoverTexts("Form2", u"Picture1"_qs);
        ASSERT_EQ(lines.size(), 5);
        EXPECT_TRUE(tooltipOf(list, 0).isEmpty()) << "a line that fits has a tooltip";

        QFont wide = list.font();
        wide.setPixelSize(wide.pixelSize() > 0 ? wide.pixelSize() * 2 : 22);
        list.setFont(wide);
        processEvents();
        const QImage drawn = list.viewport()->grab().toImage();
        const QColor back = list.palette().color(QPalette::Base);
        for (const int row : {3, 4}) {
            const QRect box = list.visualItemRect(list.item(row));
            int inked = 0; // text pixels in the last two columns of the row
            for (int x = box.right() - 1; x <= box.right(); ++x)
                for (int y = box.top(); y <= box.bottom(); ++y)
                    inked += drawn.pixelColor(x, y) != back;
            EXPECT_EQ(inked, 0) << "row " << row << " runs off the list's edge";
        }
        // "            Helga Dorothea Wendland" and "1 Kind: Peter Karl Brückner" do not fit.
        EXPECT_EQ(tooltipOf(list, 3), lines[3]);
        EXPECT_EQ(tooltipOf(list, 4), lines[4]);
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(&list);
        ASSERT_TRUE(spoken);
        QStringList heard;
        for (int i = 0; i < spoken->childCount(); ++i)
            heard << spoken->child(i)->text(QAccessible::Name);
        EXPECT_EQ(heard, lines);
    });
}

} // namespace
} // namespace fg::test
