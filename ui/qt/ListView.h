// The report grid over a Qt table view showing the rows' table model:
// columns with headers, widths and alignment, rows through ListItems.
//
// A table view rather than a tree view: a tree view keeps a record of about
// 40 bytes for every row even of a flat list, where a table view keeps only
// its row header's entry of 8 bytes (hidden here, but still kept).
#pragma once

#include <QTableView>
#include <string>

#include "ui/qt/Controls.h"
#include "ui/qt/ListViewModel.h"

namespace ui {

class ListView : public WidgetControl<IListView, QTableView> {
public:
    explicit ListView(QWidget* parent);

    ListViewModel* model() const { return model_; }

    void AddColumn(const std::string& key, const QString& header, float widthTwips, Qt::Alignment alignment);
    void AddColumn(const std::string& key, const std::string& header, float widthTwips,
                   ColumnAlignment alignment) override;
    ListItemCollection& ListItems() override { return items_; }

private:
    ListViewModel* model_;
    ListItemCollection items_;
};

}  // namespace ui
