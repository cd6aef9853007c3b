#include "ui/frmTestFileSearch.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QResizeEvent>
#include <QToolButton>
#include <algorithm>
#include <string>

#include "app/mdlModes.h"
#include "ui/AppIcon.h"
#include "ui/CellToolTip.h"
#include "ui/Fonts.h"
#include "ui/SortedGrid.h"
#include "ui/Twips.h"

namespace {

// Sizes from the window's design, in twips.
constexpr float kInnerWidth = 8940;
constexpr float kInnerHeight = 8190;
constexpr float kProgressHeight = 285;
constexpr float kStatusHeight = 315;
constexpr float kGridGap = 400;  // between the grid and the progress bar

struct Twips {
    float left, top, width, height;
};

// Places a control at twips relative to the inner area of its holder.
void Place(QWidget* control, const Twips& at, double tpp) {
    const QPoint origin = control->parentWidget()->contentsRect().topLeft();
    control->setGeometry(origin.x() + ui::ToPixels(at.left, tpp), origin.y() + ui::ToPixels(at.top, tpp),
                         ui::ToPixels(at.width, tpp), ui::ToPixels(at.height, tpp));
}

// A right-aligned label that sizes itself to its text. It keeps its right
// edge, so a font wider than the designed one grows it towards the left
// rather than over the text box beside it; where even the panel's edge
// leaves too little room, it lies on top, so its last letters still show.
QLabel* MakeRightLabel(QWidget* holder, const QString& text, const Twips& at, double tpp) {
    auto* label = new QLabel(text, holder);
    label->setFont(ui::WindowFont(ui::kPanelPointSize));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Place(label, at, tpp);
    const QSize fit = label->sizeHint();
    const int right = label->geometry().right();
    const int innerLeft = holder->contentsRect().left();
    label->setGeometry(std::max(innerLeft, right + 1 - fit.width()), label->y(), fit.width(), fit.height());
    return label;
}

QLineEdit* MakeTextBox(QWidget* holder, const QString& text, const Twips& at, double tpp) {
    auto* box = new QLineEdit(text, holder);
    box->setFont(ui::WindowFont(ui::kPanelPointSize));
    Place(box, at, tpp);
    return box;
}

}  // namespace

frmTestFileSearch::frmTestFileSearch(QWidget* parent)
    : QWidget(parent), listFiles_(this), pbMain_(this), sbMain_(this) {
    setWindowIcon(ui::AppIcon());
    MakeTitleStrip();
    MakeSearchPanel();
    MakeGrid();
    SetTabOrder();
    connect(cmdSearch_, &QToolButton::clicked, this, &frmTestFileSearch::cmdSearch_Click);
    const double tpp = TwipsPerPixel();
    resize(ui::ToPixels(kInnerWidth, tpp), ui::ToPixels(kInnerHeight, tpp));
}

frmTestFileSearch::~frmTestFileSearch() = default;

void frmTestFileSearch::MakeTitleStrip() {
    const double tpp = TwipsPerPixel();
    picTitle_ = new QWidget(this);
    picTitle_->setAutoFillBackground(true);
    Place(picTitle_, {0, 0, 9045, 375}, tpp);
    lblTitle_ = new QLabel(picTitle_);
    lblTitle_->setFont(ui::WindowFont(ui::kTitlePointSize));
    lblTitle_->setStyleSheet("color: #FFFFFF; background: transparent;");
    Place(lblTitle_, {120, 60, 5835, 240}, tpp);
}

void frmTestFileSearch::MakeSearchPanel() {
    const double tpp = TwipsPerPixel();
    frmSearch_ = new QFrame(this);
    frmSearch_->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    Place(frmSearch_, {0, 720, kInnerWidth, 1185}, tpp);

    lblSearchFor_ = MakeRightLabel(frmSearch_, "Files Named:", {60, 150, 915, 195}, tpp);
    txtFileSpec_ = MakeTextBox(frmSearch_, "*.mp3", {1020, 90, 2985, 345}, tpp);
    lblLookIn_ = MakeRightLabel(frmSearch_, "Look In:", {360, 510, 585, 195}, tpp);
    txtPath_ = MakeTextBox(frmSearch_, "D:\\", {1020, 480, 2985, 345}, tpp);
    lblSearchFor_->raise();
    lblLookIn_->raise();

    chkSubDirs_ = new QCheckBox("Search In Subdirectories?", frmSearch_);
    chkSubDirs_->setFont(ui::WindowFont(ui::kPanelPointSize));
    Place(chkSubDirs_, {1020, 870, 2265, 195}, tpp);
    // A fallback font wider than the designed one must not cut the caption.
    chkSubDirs_->resize(std::max(chkSubDirs_->width(), chkSubDirs_->sizeHint().width()), chkSubDirs_->height());

    // The icon above the caption; "&" makes Alt+S press it. A tool button is
    // never a default button, so Enter in a text box does not press it.
    cmdSearch_ = new QToolButton(frmSearch_);
    cmdSearch_->setText("&Search");
    cmdSearch_->setIcon(windowIcon());
    cmdSearch_->setIconSize(QSize(32, 32));
    cmdSearch_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    cmdSearch_->setFocusPolicy(Qt::StrongFocus);
    cmdSearch_->setFont(ui::WindowFont(ui::kPanelPointSize));
    Place(cmdSearch_, {4200, 120, 855, 675}, tpp);
}

void frmTestFileSearch::MakeGrid() {
    listFiles_.widget()->setFont(ui::WindowFont(ui::kPanelPointSize));
    const Qt::Alignment left = Qt::AlignLeft;
    listFiles_.AddColumn("FILENAME", "Filename", 1440, left);
    listFiles_.AddColumn("FILEPATH", "FilePath", 1440, left);
    listFiles_.AddColumn("FILESIZE", "FileSize", 1440, Qt::AlignRight);
    listFiles_.AddColumn("DATELASTUPDATED", "Last Updated", 1440, left);
    listFiles_.AddColumn("DATECREATED", "Created", 1440, left);
    QTreeView* view = listFiles_.widget();
    view->setItemDelegate(new ui::CellToolTip(view));
    auto* sorted = new ui::SortedGrid(view, listFiles_.model());
    gridActions_ = new ui::GridActions(listFiles_, *sorted, sbMain_, [this](std::size_t row) { return FileOfRow(row); });
}

// The grid's rows stand in the collection's order, so row n holds item n + 1.
std::string frmTestFileSearch::FileOfRow(std::size_t row) const {
    if (!cFiles_ || row >= static_cast<std::size_t>(cFiles_->Count())) return {};
    return cFiles_->Item(static_cast<std::int32_t>(row) + 1)->sFilename();
}

// The designed order, of which only the controls that take the focus count:
// grid, Search button, pattern, check box, folder.
void frmTestFileSearch::SetTabOrder() {
    QWidget::setTabOrder(listFiles_.widget(), cmdSearch_);
    QWidget::setTabOrder(cmdSearch_, txtFileSpec_);
    QWidget::setTabOrder(txtFileSpec_, chkSubDirs_);
    QWidget::setTabOrder(chkSubDirs_, txtPath_);
    listFiles_.widget()->setFocus();
}

double frmTestFileSearch::TwipsPerPixel() const { return ui::TwipsPerPixel(logicalDpiX()); }

float frmTestFileSearch::ScaleWidth() const { return static_cast<float>(width() * TwipsPerPixel()); }

float frmTestFileSearch::ScaleHeight() const { return static_cast<float>(height() * TwipsPerPixel()); }

void frmTestFileSearch::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    DockBars();
    LayoutPass();
}

// Minimising and restoring are changes of size too.
void frmTestFileSearch::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) LayoutPass();
}

// The progress bar and the status bar stay docked at the bottom edge.
void frmTestFileSearch::DockBars() {
    const double tpp = TwipsPerPixel();
    const int statusHeight = ui::ToPixels(kStatusHeight, tpp);
    const int progressHeight = ui::ToPixels(kProgressHeight, tpp);
    sbMain_.widget()->setGeometry(0, height() - statusHeight, width(), statusHeight);
    pbMain_.widget()->setGeometry(0, height() - statusHeight - progressHeight, width(), progressHeight);
}

void frmTestFileSearch::LayoutPass() {
    mdlModes::InitAppInfo();
    const QString name = QString::fromStdString(mdlModes::gsAppName);
    setWindowTitle(name);
    lblTitle_->setText(name);
    QPalette palette = picTitle_->palette();
    palette.setColor(QPalette::Window,
                     ui::ColorFromBGR(static_cast<std::uint32_t>(std::lround(std::stod(mdlModes::gsTitleColor)))));
    picTitle_->setPalette(palette);

    const double tpp = TwipsPerPixel();
    frmSearch_->resize(ui::ToPixels(ScaleWidth(), tpp), frmSearch_->height());
    const auto panelHeight = static_cast<float>(frmSearch_->height() * tpp);
    const auto panelTop = static_cast<float>(frmSearch_->y() * tpp);
    const auto progressHeight = static_cast<float>(pbMain_.widget()->height() * tpp);
    const auto statusHeight = static_cast<float>(sbMain_.widget()->height() * tpp);
    // Below 2905 twips of inner height the grid height comes out negative;
    // it is handed on as it is, and Move gives the grid the height 0. The
    // next pass at a larger size lays it out by the formula again.
    const float gridHeight = ScaleHeight() - (panelHeight + panelTop) - progressHeight - statusHeight - kGridGap;
    listFiles_.Move(0, panelHeight + panelTop, ScaleWidth(), gridHeight);
}
