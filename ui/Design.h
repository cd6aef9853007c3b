// The search window as designed: its first size, where each control sits
// (twips within its holder), the texts it starts with, its fonts and the
// grid's columns. Every front end builds the window from these.
#pragma once

#include "ui/Controls.h"

namespace ui {

inline constexpr float kInnerWidth = 8940;
inline constexpr float kInnerHeight = 8190;

// On the window.
inline constexpr TwipsRect kTitleStripAt{0, 0, 9045, 375};
inline constexpr TwipsRect kSearchPanelAt{0, 720, kInnerWidth, 1185};
inline constexpr float kProgressHeight = 285;
inline constexpr float kStatusHeight = 315;
inline constexpr float kGridGap = 400;  // between the grid and the progress bar

// On the title strip.
inline constexpr TwipsRect kTitleLabelAt{120, 60, 5835, 240};

// On the search panel.
inline constexpr TwipsRect kSearchForAt{60, 150, 915, 195};
inline constexpr TwipsRect kFileSpecAt{1020, 90, 2985, 345};
inline constexpr TwipsRect kLookInAt{360, 510, 585, 195};
inline constexpr TwipsRect kPathAt{1020, 480, 2985, 345};
inline constexpr TwipsRect kSubDirsAt{1020, 870, 2265, 195};
inline constexpr TwipsRect kSearchAt{4200, 120, 855, 675};

inline constexpr const char* kSearchForText = "Files Named:";
inline constexpr const char* kLookInText = "Look In:";
inline constexpr const char* kFileSpecText = "*.mp3";
inline constexpr const char* kPathText = "D:\\";
inline constexpr const char* kSubDirsText = "Search In Subdirectories?";
// "&" makes Alt+S press the button.
inline constexpr const char* kSearchText = "&Search";

inline constexpr const char* kFontFamily = "Tahoma";
inline constexpr double kPanelPointSize = 8.25;   // search panel and grid
inline constexpr double kTitlePointSize = 11.25;  // title label

// The program's icon at the pixel sizes a window and a button ask for.
inline constexpr int kIconSizes[] = {16, 32, 48};

struct ColumnDesign {
    const char* key;
    const char* header;
    float width;
    ColumnAlignment alignment;
};
// The date columns are wider than the others, so that a date's text
// ("2023-03-15 12:34 UTC", rt::DateToGridText) shows whole, "UTC" included,
// at the panel's font; the five still fit the grid at the window's first
// size, beside its vertical scroll bar.
inline constexpr float kDateColumnWidth = 2040;
inline constexpr ColumnDesign kColumns[] = {
    {"FILENAME", "Filename", 1440, ColumnAlignment::Left},
    {"FILEPATH", "FilePath", 1440, ColumnAlignment::Left},
    {"FILESIZE", "FileSize", 1440, ColumnAlignment::Right},
    {"DATELASTUPDATED", "Last Updated", kDateColumnWidth, ColumnAlignment::Left},
    {"DATECREATED", "Created", kDateColumnWidth, ColumnAlignment::Left},
};

}  // namespace ui
