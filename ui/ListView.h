// The report grid as the window uses it: columns with headers, widths and
// alignment; rows reached through ListItems (Clear, Add by key and text,
// Count, a row by position from 1) and each row's further cells through
// ListSubItems (Add appends the next cell). Positions and sizes in twips.
#pragma once

#include <QTreeView>
#include <cstdint>
#include <string>

#include "ui/ListViewModel.h"

namespace ui {

class ListSubItemCollection {
public:
    ListSubItemCollection(ListViewModel* model, std::size_t row) : model_(model), row_(row) {}
    // Appends the row's next cell.
    void Add(CellValue value) { model_->AddCell(row_, std::move(value)); }
    std::int32_t Count() const { return static_cast<std::int32_t>(model_->RowAt(row_).cells.size()); }
    // The cell at position 1 to Count; ListViewError otherwise.
    const CellValue& Item(std::int32_t position) const;

private:
    ListViewModel* model_;
    std::size_t row_;
};

class ListItem {
public:
    ListItem(ListViewModel* model, std::size_t row) : model_(model), row_(row) {}
    const std::string& Key() const { return model_->RowAt(row_).key; }
    const std::string& Text() const { return model_->RowAt(row_).text; }
    ListSubItemCollection ListSubItems() const { return {model_, row_}; }

private:
    ListViewModel* model_;
    std::size_t row_;
};

class ListItemCollection {
public:
    explicit ListItemCollection(ListViewModel* model) : model_(model) {}
    void Clear() { model_->Clear(); }
    // Appends a row; a key in use throws ListViewError.
    ListItem Add(const std::string& key, const std::string& text);
    std::int32_t Count() const { return static_cast<std::int32_t>(model_->RowCount()); }
    // The row at position 1 to Count; ListViewError otherwise.
    ListItem operator()(std::int32_t position) const;

private:
    ListViewModel* model_;
};

class ListView {
public:
    explicit ListView(QWidget* parent);

    QTreeView* widget() const { return view_; }
    ListViewModel* model() const { return model_; }

    void AddColumn(const std::string& key, const QString& header, float widthTwips, Qt::Alignment alignment);
    ListItemCollection& ListItems() { return items_; }
    // Places the grid within its holder; a negative width or height is
    // taken as 0.
    void Move(float left, float top, float width, float height);

private:
    double TwipsPerPixel() const;

    QTreeView* view_;
    ListViewModel* model_;
    ListItemCollection items_;
};

}  // namespace ui
