// The rows of a report grid: plain structs in a vector, no widget per row,
// so a grid can hold a million rows. Rows appended while the event loop is
// held are made known to the view in one batch when it runs again, which is
// also the first moment the view could paint them.
#pragma once

#include <QAbstractTableModel>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "ui/CellText.h"
#include "ui/KeyIndex.h"

namespace ui {

// A key that is taken, or a position that holds no row.
class ListViewError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ListViewModel : public QAbstractTableModel {
    Q_OBJECT

public:
    struct Column {
        std::string key;
        QString header;
        Qt::Alignment alignment;
    };
    struct Row {
        std::string key;
        std::string text;               // the first column
        std::vector<CellValue> cells;   // the further columns, in order
    };

    using QAbstractTableModel::QAbstractTableModel;

    void AddColumn(Column column);

    // Appends a row; a key already in use throws ListViewError. Returns
    // its offset.
    std::size_t AddRow(std::string key, std::string text);
    void AddCell(std::size_t row, CellValue value);
    void Clear();
    std::size_t RowCount() const { return rows_.size(); }
    const Row& RowAt(std::size_t offset) const { return rows_[offset]; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    void Publish();

    std::vector<Column> columns_;
    std::vector<Row> rows_;
    KeyIndex keys_;
    int published_ = 0;   // rows the view has been told of
    bool publishQueued_ = false;
};

}  // namespace ui
