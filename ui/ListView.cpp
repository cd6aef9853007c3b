#include "ui/ListView.h"

#include <QHeaderView>
#include <algorithm>

#include "ui/Twips.h"

namespace ui {

namespace {

void CheckPosition(std::int32_t position, std::size_t count) {
    if (position < 1 || static_cast<std::size_t>(position) > count)
        throw ListViewError("Index out of bounds: " + std::to_string(position));
}

}  // namespace

const CellValue& ListSubItemCollection::Item(std::int32_t position) const {
    const auto& cells = model_->RowAt(row_).cells;
    CheckPosition(position, cells.size());
    return cells[static_cast<std::size_t>(position - 1)];
}

ListItem ListItemCollection::Add(const std::string& key, const std::string& text) {
    return {model_, model_->AddRow(key, text)};
}

ListItem ListItemCollection::operator()(std::int32_t position) const {
    CheckPosition(position, model_->RowCount());
    return {model_, static_cast<std::size_t>(position - 1)};
}

ListView::ListView(QWidget* parent)
    : view_(new QTreeView(parent)), model_(new ListViewModel(view_)), items_(model_) {
    // A flat report: no tree decoration, whole rows, every row one line high
    // (which keeps a view of a million rows fast).
    view_->setRootIsDecorated(false);
    view_->setItemsExpandable(false);
    view_->setUniformRowHeights(true);
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    view_->setAllColumnsShowFocus(true);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->header()->setStretchLastSection(false);
    view_->header()->setSectionsMovable(false);
    view_->setModel(model_);
}

void ListView::AddColumn(const std::string& key, const QString& header, float widthTwips, Qt::Alignment alignment) {
    model_->AddColumn({key, header, alignment});
    view_->header()->resizeSection(model_->columnCount() - 1, ToPixels(widthTwips, TwipsPerPixel()));
}

void ListView::Move(float left, float top, float width, float height) {
    const double tpp = TwipsPerPixel();
    view_->setGeometry(ToPixels(left, tpp), ToPixels(top, tpp), ToPixels(std::max(width, 0.0F), tpp),
                       ToPixels(std::max(height, 0.0F), tpp));
}

double ListView::TwipsPerPixel() const { return ui::TwipsPerPixel(view_->logicalDpiX()); }

}  // namespace ui
