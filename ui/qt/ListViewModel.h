// The grid's rows as a Qt table model. Rows appended while the event loop
// is held are made known to the view in one batch when it runs again, which
// is also the first moment the view could paint them.
#pragma once

#include <QAbstractTableModel>
#include <string>
#include <vector>

#include "ui/ListItems.h"

namespace ui {

class ListViewModel : public QAbstractTableModel, public ListRows {
    Q_OBJECT

public:
    struct Column {
        std::string key;
        QString header;
        Qt::Alignment alignment;
    };
    using QAbstractTableModel::QAbstractTableModel;

    void AddColumn(Column column);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

protected:
    void RowAdded(std::size_t offset) override;
    void CellAdded(std::size_t row, std::size_t cell) override;
    void BeforeClear() override { beginResetModel(); }
    void AfterClear() override;

private:
    void Publish();

    std::vector<Column> columns_;
    int published_ = 0;   // rows the view has been told of
    bool publishQueued_ = false;
};

}  // namespace ui
