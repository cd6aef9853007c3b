// What the user can do with the results in the grid: open them, show one in
// its folder, copy their paths or the rows as a table, drag them out. Each
// action has a shortcut, shown in the grid's context menu, and so has
// sorting by each column. What the actions do is ui::GridCommands' (open
// and show through the desktop services, failures in the status bar); this
// class gives them Qt's menu, keys, clipboard and drags.
#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/GridCommands.h"
#include "ui/GridExport.h"

class QAction;
class QMenu;
class QMimeData;
class QModelIndex;
class QPoint;
class QTableView;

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
    using FileOfRow = GridCommands::FileOfRow;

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
    DesktopServices& Desktop();
    void UpdateEnabled();
    void ShowMenu(const QPoint& at);
    std::vector<std::string> Headers() const;

    QTableView* view_;
    ListViewModel* model_;
    SortedGrid& sorted_;
    std::unique_ptr<DesktopServices> desktop_;
    GridCommands commands_;
    QMenu* menu_;
    QMenu* sortMenu_ = nullptr;
    QAction* open_;
    QAction* show_;
    QAction* copy_;
    QAction* copyTable_;
};

}  // namespace ui
