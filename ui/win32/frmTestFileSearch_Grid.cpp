// The search window's grid actions: what the user does with the results.
#include "ui/win32/frmTestFileSearch.h"

void frmTestFileSearch::AddGridActions() {
    gridActions_ = std::make_unique<ui::win32::GridActions>(form_, *listFiles_, *sbMain_,
                                                            [this](std::size_t row) { return FileOfRow(row); });
}

// The grid's rows stand in the collection's order, so row n holds item n + 1.
std::string frmTestFileSearch::FileOfRow(std::size_t row) {
    colFiles* files = logic_->cFiles();
    if (files == nullptr || row >= static_cast<std::size_t>(files->Count())) return {};
    return files->Item(static_cast<std::int32_t>(row) + 1)->sFilename();
}

LRESULT frmTestFileSearch::GridNotice(const NMHDR& notice) {
    LRESULT result = 0;
    if (gridActions_) gridActions_->Notify(notice, result);
    return result;
}
