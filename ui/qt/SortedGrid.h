// The order in which the grid's view shows its rows: the collection's
// order until a column header is clicked, then sorted by that column. Only
// the view is sorted; the model's rows, keys and positions keep their order.
// A fresh fill of the grid (the model emptied) shows the collection's order
// again, with no sort indicator. Rows drag out as whatever the mime maker
// gives for them.
//
// A flat permutation of row offsets rather than Qt's general sort proxy:
// sorting compares the rows' stored values directly (ui/GridOrder.h, the
// same order as every front end's), so a click on a header of a million
// rows takes a fraction of a second, and an unsorted grid costs no memory
// at all.
#pragma once

#include <QAbstractProxyModel>
#include <cstdint>
#include <functional>
#include <vector>

#include "ui/qt/ListViewModel.h"

class QMimeData;
class QTableView;

namespace ui {

class SortedGrid : public QAbstractProxyModel {
    Q_OBJECT

public:
    // Makes mime data for rows of the model, by offset in view order.
    using MimeMaker = std::function<QMimeData*(const std::vector<std::size_t>& rows)>;

    // Puts itself between the view and its model, and lets a header click
    // sort the view.
    SortedGrid(QTableView* view, ListViewModel* model);

    void SetMimeMaker(MimeMaker maker) { mimeMaker_ = std::move(maker); }
    // The model's offsets of the view's rows given, in view order.
    std::vector<std::size_t> SourceRows(QModelIndexList viewRows) const;

    QModelIndex mapToSource(const QModelIndex& proxyIndex) const override;
    QModelIndex mapFromSource(const QModelIndex& sourceIndex) const override;
    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    Qt::DropActions supportedDragActions() const override;

private:
    void Forward();
    void ShowCollectionOrder();
    void SourceRowsInserted(int first, int last);
    void SourceDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);
    void Reorder(std::vector<std::uint32_t> order);

    QTableView* view_;
    ListViewModel* model_;
    MimeMaker mimeMaker_;
    // Empty while the view shows the collection's order; else the model's
    // row at each view position, and the view position of each model row.
    std::vector<std::uint32_t> order_;
    std::vector<std::uint32_t> position_;
};

}  // namespace ui
