#include "ui/GridCommands.h"

#include <optional>
#include <variant>

#include "platform/mAPIConstants.h"

namespace ui {

namespace {

// The grid's further cells, after the folder.
constexpr std::size_t kSizeCell = 1;
constexpr std::size_t kModifiedCell = 2;
constexpr std::size_t kCreatedCell = 3;

template <typename Value>
std::optional<Value> CellAt(const ListRows::Row& row, std::size_t cell) {
    if (cell >= row.cells.size()) return std::nullopt;
    const CellView value = row.cells[cell];
    const auto* held = std::get_if<Value>(&value);
    return held != nullptr ? std::optional(*held) : std::nullopt;
}

rt::Date DateAt(const ListRows::Row& row, std::size_t cell) {
    const auto date = CellAt<DateCell>(row, cell);
    return date ? date->value : 0;
}

// Asked of the layer by the name the file was found by, as every other
// question about it is.
bool Exists(const ExportRow& file) { return api::GetFileAttributesA(file.name.c_str()) != api::INVALID_FILE_ATTRIBUTES; }

// "name": why, for the status bar; the system's words when it gave any.
std::string Failure(const ExportRow& file, const std::string& why, const std::string& otherwise) {
    const std::string_view path = file.hostPath;
    return "\"" + std::string(path.substr(HostFolderOf(path).size())) + "\": " + (why.empty() ? otherwise : why);
}

}  // namespace

GridCommands::GridCommands(const ListRows& rows, IStatusBar& status, FileOfRow fileOfRow, DesktopOf desktop)
    : rows_(rows), status_(status), fileOfRow_(std::move(fileOfRow)), desktop_(std::move(desktop)) {}

std::vector<ExportRow> GridCommands::Files(const std::vector<std::size_t>& rows) const {
    std::vector<ExportRow> files;
    for (const std::size_t offset : rows) {
        const std::string name = offset < rows_.RowCount() ? fileOfRow_(offset) : std::string();
        if (name.empty()) continue;
        const ListRows::Row row = rows_.RowAt(offset);
        files.push_back({HostPathOf(name), CellAt<std::int64_t>(row, kSizeCell).value_or(0), DateAt(row, kModifiedCell),
                         DateAt(row, kCreatedCell), name});
    }
    return files;
}

void GridCommands::Open(const std::vector<std::size_t>& rows) {
    std::vector<std::string> failures;
    for (const ExportRow& file : Files(rows)) {
        std::string why;
        if (!Exists(file))
            failures.push_back(Failure(file, "", "it no longer exists."));
        else if (!desktop_().Open(file.hostPath, why))
            failures.push_back(Failure(file, why, "the desktop found no application to open it."));
    }
    Report("Cannot open ", failures);
}

void GridCommands::Show(std::size_t row) {
    const std::vector<ExportRow> files = Files({row});
    if (files.empty()) return;
    const ExportRow& file = files.front();
    if (!Exists(file)) return Report("Cannot show ", {Failure(file, "", "it no longer exists.")});
    std::string why;
    if (desktop_().HasFileManager() && desktop_().ShowItem(file.hostPath, why)) return;
    if (!desktop_().Open(std::string(HostFolderOf(file.hostPath)), why))
        Report("Cannot show ", {Failure(file, why, "the desktop did not open its folder.")});
}

// One line however many rows failed: the first, and how many more.
void GridCommands::Report(const std::string& what, const std::vector<std::string>& failures) {
    if (failures.empty()) return;
    std::string text = what + failures.front();
    if (failures.size() > 1) text += " " + std::to_string(failures.size() - 1) + " more could not be opened.";
    status_.SimpleText(text);
}

}  // namespace ui
