// What the user can do with the results in the grid: open them, show one in
// its folder, copy their paths or the rows as a table, drag them out. Each
// action has a shortcut, shown in the grid's context menu, and so has
// sorting by each column. Open and show go
// through DesktopServices; a file that is gone, or a desktop that refuses,
// is reported in the status bar.
#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/qt/DesktopServices.h"
#include "ui/qt/GridExport.h"

class QAction;
class QMenu;
class QMimeData;
class QModelIndex;
class QPoint;
class QTreeView;

namespace ui {

class ListView;
class ListViewModel;
class SortedGrid;
class StatusBar;

class GridActions : public QObject {
    Q_OBJECT

public:
    // The full Windows name of the file in the model's row at this offset;
    // empty when the row names no file.
    using FileOfRow = std::function<std::string(std::size_t row)>;

    GridActions(ListView& grid, SortedGrid& sorted, StatusBar& status, FileOfRow fileOfRow);
    ~GridActions() override;

    void UseDesktop(std::unique_ptr<DesktopServices> desktop) { desktop_ = std::move(desktop); }

    QAction* OpenAction() const { return open_; }
    QAction* ShowAction() const { return show_; }
    QAction* CopyAction() const { return copy_; }
    QAction* CopyTableAction() const { return copyTable_; }
    QMenu* ContextMenu() const { return menu_; }
    // Sorts by a column as a click on its header does: up, or reversed when
    // the view is sorted up by it already.
    QMenu* SortMenu() const { return sortMenu_; }

    // The model's offsets of the selected rows, in the order the view shows
    // them.
    std::vector<std::size_t> SelectedRows() const;
    // Paths as text and the file URLs, for the clipboard and for drags.
    QMimeData* MakeMime(const std::vector<std::size_t>& rows) const;

public slots:
    void Open();
    void ShowInFolder();
    void Copy();
    void CopyTable();

private:
    QAction* MakeAction(QMenu* menu, const QString& text, const QList<QKeySequence>& keys,
                        const std::function<void()>& run);
    void MakeSortMenu();
    void SortBy(int column);
    void OpenRows(const std::vector<std::size_t>& rows);
    void Show(const ExportRow& file);
    DesktopServices& Desktop();
    void UpdateEnabled();
    void ShowMenu(const QPoint& at);
    std::vector<ExportRow> Files(const std::vector<std::size_t>& rows) const;
    std::vector<std::string> Headers() const;
    void Report(const std::string& what, const std::vector<std::string>& failures);

    QTreeView* view_;
    ListViewModel* model_;
    SortedGrid& sorted_;
    StatusBar& status_;
    FileOfRow fileOfRow_;
    std::unique_ptr<DesktopServices> desktop_;
    QMenu* menu_;
    QMenu* sortMenu_ = nullptr;
    QAction* open_;
    QAction* show_;
    QAction* copy_;
    QAction* copyTable_;
};

}  // namespace ui
