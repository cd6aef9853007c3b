// What the user does with the files in the results grid, apart from any
// toolkit: which files the rows name, open them, show one in its folder,
// and the one status line that says what could not be done. Both front ends
// run their menu entries, keys and clicks through this.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/Controls.h"
#include "ui/DesktopServices.h"
#include "ui/GridExport.h"
#include "ui/ListItems.h"

namespace ui {

class GridCommands {
public:
    // The full Windows name of the file in the row at this offset; empty
    // when the row names no file.
    using FileOfRow = std::function<std::string(std::size_t row)>;
    // The desktop the front end gives, asked for only when a file is
    // opened or shown.
    using DesktopOf = std::function<DesktopServices&()>;

    GridCommands(const ListRows& rows, IStatusBar& status, FileOfRow fileOfRow, DesktopOf desktop);

    // The files of these rows (offsets), in that order; rows naming no file
    // are left out.
    std::vector<ExportRow> Files(const std::vector<std::size_t>& rows) const;
    // Opens each file of these rows; says in the status bar which could not be.
    void Open(const std::vector<std::size_t>& rows);
    // Shows the file of this row selected in its folder, or, where no file
    // manager does that, opens its folder.
    void Show(std::size_t row);

private:
    void Report(const std::string& what, const std::vector<std::string>& failures);

    const ListRows& rows_;
    IStatusBar& status_;
    FileOfRow fileOfRow_;
    DesktopOf desktop_;
};

}  // namespace ui
