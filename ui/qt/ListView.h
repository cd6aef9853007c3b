// The report grid over a Qt tree view showing the rows' table model:
// columns with headers, widths and alignment, rows through ListItems.
#pragma once

#include <QTreeView>
#include <string>

#include "ui/qt/Controls.h"
#include "ui/qt/ListViewModel.h"

namespace ui {

class ListView : public WidgetControl<IListView, QTreeView> {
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
