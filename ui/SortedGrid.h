// The order in which the grid's view shows its rows: the collection's
// order until a column header is clicked, then sorted by that column. Only
// the view is sorted; the model's rows, keys and positions keep their order.
// A fresh fill of the grid (the model emptied) shows the collection's order
// again, with no sort indicator. Rows drag out as whatever the mime maker
// gives for them.
#pragma once

#include <QSortFilterProxyModel>
#include <functional>
#include <vector>

#include "ui/ListViewModel.h"

class QMimeData;
class QTreeView;

namespace ui {

class SortedGrid : public QSortFilterProxyModel {
    Q_OBJECT

public:
    // Makes mime data for rows of the model, by offset in view order.
    using MimeMaker = std::function<QMimeData*(const std::vector<std::size_t>& rows)>;

    // Puts itself between the view and its model, and lets a header click
    // sort the view.
    SortedGrid(QTreeView* view, ListViewModel* model);

    void SetMimeMaker(MimeMaker maker) { mimeMaker_ = std::move(maker); }
    // The model's offsets of the view's rows given, in view order.
    std::vector<std::size_t> SourceRows(QModelIndexList viewRows) const;

    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    Qt::DropActions supportedDragActions() const override;

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    void ShowCollectionOrder();

    QTreeView* view_;
    ListViewModel* model_;
    MimeMaker mimeMaker_;
};

}  // namespace ui
