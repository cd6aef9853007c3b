#include "ui/qt/ListView.h"

#include <QHeaderView>

namespace ui {

ListView::ListView(QWidget* parent)
    : WidgetControl(new QTreeView(parent)), model_(new ListViewModel(widget())), items_(model_) {
    QTreeView* view = widget();
    // A flat report: no tree decoration, whole rows, every row one line high
    // (which keeps a view of a million rows fast).
    view->setRootIsDecorated(false);
    view->setItemsExpandable(false);
    view->setUniformRowHeights(true);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setAllColumnsShowFocus(true);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->header()->setStretchLastSection(false);
    view->header()->setSectionsMovable(false);
    view->setModel(model_);
}

void ListView::AddColumn(const std::string& key, const QString& header, float widthTwips, Qt::Alignment alignment) {
    model_->AddColumn({key, header, alignment});
    const double tpp = TwipsPerPixel(widget()->logicalDpiX());
    widget()->header()->resizeSection(model_->columnCount() - 1, ToPixels(widthTwips, tpp));
}

void ListView::AddColumn(const std::string& key, const std::string& header, float widthTwips,
                         ColumnAlignment alignment) {
    AddColumn(key, FromLocal(header), widthTwips, alignment == ColumnAlignment::Right ? Qt::AlignRight : Qt::AlignLeft);
}

}  // namespace ui
