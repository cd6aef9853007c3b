// A grid cell whose text the column cuts off shows its whole text as a tool
// tip; a cell that shows all of it has none. Cells draw no focus frame of
// their own: the grid draws one round the whole current row.
#pragma once

#include <QStyledItemDelegate>

namespace ui {

class CellToolTip : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Whether the cell's text is wider than the room its column gives it.
    bool IsCutOff(const QStyleOptionViewItem& option, const QModelIndex& index) const;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;
};

}  // namespace ui
