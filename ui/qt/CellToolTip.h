// A grid cell whose text the column cuts off shows its whole text as a tool
// tip; a cell that shows all of it has none.
#pragma once

#include <QStyledItemDelegate>

namespace ui {

class CellToolTip : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Whether the cell's text is wider than the room its column gives it.
    bool IsCutOff(const QStyleOptionViewItem& option, const QModelIndex& index) const;

    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;
};

}  // namespace ui
