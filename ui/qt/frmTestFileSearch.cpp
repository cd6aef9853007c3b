#include "ui/qt/frmTestFileSearch.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QResizeEvent>
#include <QToolButton>
#include <algorithm>
#include <string>

#include "ui/Design.h"
#include "ui/qt/AppIcon.h"
#include "ui/qt/CellToolTip.h"
#include "ui/qt/Fonts.h"
#include "ui/qt/SortedGrid.h"

namespace {

using ui::Place;
using ui::TwipsRect;

QWidget* MakeTitleStrip(QWidget* window) {
    auto* strip = new QWidget(window);
    Place(strip, ui::kTitleStripAt);
    return strip;
}

QLabel* MakeTitleLabel(QWidget* strip) {
    auto* label = new QLabel(strip);
    label->setFont(ui::WindowFont(ui::kTitlePointSize));
    label->setStyleSheet("color: #FFFFFF; background: transparent;");
    Place(label, ui::kTitleLabelAt);
    return label;
}

QFrame* MakeSearchPanel(QWidget* window) {
    auto* panel = new QFrame(window);
    panel->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    Place(panel, ui::kSearchPanelAt);
    return panel;
}

// A right-aligned label that sizes itself to its text. It keeps its right
// edge, so a font wider than the designed one grows it towards the left
// rather than over the text box beside it; where even the panel's edge
// leaves too little room, it lies on top, so its last letters still show.
QLabel* MakeRightLabel(QWidget* holder, const char* text, const TwipsRect& at) {
    auto* label = new QLabel(text, holder);
    label->setFont(ui::WindowFont(ui::kPanelPointSize));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Place(label, at);
    const QSize fit = label->sizeHint();
    const int right = label->geometry().right();
    const int innerLeft = holder->contentsRect().left();
    label->setGeometry(std::max(innerLeft, right + 1 - fit.width()), label->y(), fit.width(), fit.height());
    return label;
}

QLineEdit* MakeTextBox(QWidget* holder, const char* text, const TwipsRect& at) {
    auto* box = new QLineEdit(text, holder);
    box->setFont(ui::WindowFont(ui::kPanelPointSize));
    Place(box, at);
    return box;
}

QCheckBox* MakeCheckBox(QWidget* holder) {
    auto* box = new QCheckBox(ui::kSubDirsText, holder);
    box->setFont(ui::WindowFont(ui::kPanelPointSize));
    Place(box, ui::kSubDirsAt);
    // A fallback font wider than the designed one must not cut the caption.
    box->resize(std::max(box->width(), box->sizeHint().width()), box->height());
    return box;
}

// The icon above the caption. A tool button is never a default button, so
// Enter in a text box does not press it.
QToolButton* MakeSearchButton(QWidget* holder) {
    auto* button = new QToolButton(holder);
    button->setText(ui::kSearchText);
    button->setIcon(ui::AppIcon());
    button->setIconSize(QSize(32, 32));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setFocusPolicy(Qt::StrongFocus);
    button->setFont(ui::WindowFont(ui::kPanelPointSize));
    Place(button, ui::kSearchAt);
    return button;
}

}  // namespace

frmTestFileSearch::frmTestFileSearch(QWidget* parent)
    : QWidget(parent),
      picTitle_(MakeTitleStrip(this)),
      lblTitle_(MakeTitleLabel(picTitle_.widget())),
      frmSearch_(MakeSearchPanel(this)),
      searchPanel_(frmSearch_),
      lblSearchFor_(MakeRightLabel(frmSearch_, ui::kSearchForText, ui::kSearchForAt)),
      txtFileSpec_(MakeTextBox(frmSearch_, ui::kFileSpecText, ui::kFileSpecAt)),
      lblLookIn_(MakeRightLabel(frmSearch_, ui::kLookInText, ui::kLookInAt)),
      txtPath_(MakeTextBox(frmSearch_, ui::kPathText, ui::kPathAt)),
      chkSubDirs_(MakeCheckBox(frmSearch_)),
      cmdSearch_(MakeSearchButton(frmSearch_)),
      listFiles_(this),
      pbMain_(this),
      sbMain_(this) {
    setWindowIcon(ui::AppIcon());
    lblSearchFor_->raise();
    lblLookIn_->raise();
    listFiles_.widget()->setFont(ui::WindowFont(ui::kPanelPointSize));
    logic_.emplace(ui::SearchWindowControls{*this, picTitle_, lblTitle_, searchPanel_, txtFileSpec_, txtPath_,
                                            chkSubDirs_, listFiles_, pbMain_, sbMain_});
    AddGridActions();
    SetTabOrder();
    connect(cmdSearch_, &QToolButton::clicked, this, &frmTestFileSearch::cmdSearch_Click);
    const double tpp = TwipsPerPixel();
    resize(ui::ToPixels(ui::kInnerWidth, tpp), ui::ToPixels(ui::kInnerHeight, tpp));
}

frmTestFileSearch::~frmTestFileSearch() = default;

void frmTestFileSearch::AddGridActions() {
    QTableView* view = listFiles_.widget();
    view->setItemDelegate(new ui::CellToolTip(view));
    auto* sorted = new ui::SortedGrid(view, listFiles_.model());
    gridActions_ = new ui::GridActions(listFiles_, *sorted, sbMain_, [this](std::size_t row) { return FileOfRow(row); });
}

// The grid's rows stand in the collection's order, so row n holds item n + 1.
std::string frmTestFileSearch::FileOfRow(std::size_t row) {
    colFiles* files = logic_->cFiles();
    if (files == nullptr || row >= static_cast<std::size_t>(files->Count())) return {};
    return files->Item(static_cast<std::int32_t>(row) + 1)->sFilename();
}

// The designed order, of which only the controls that take the focus count:
// grid, Search button, pattern, check box, folder.
void frmTestFileSearch::SetTabOrder() {
    QWidget::setTabOrder(listFiles_.widget(), cmdSearch_);
    QWidget::setTabOrder(cmdSearch_, txtFileSpec());
    QWidget::setTabOrder(txtFileSpec(), chkSubDirs());
    QWidget::setTabOrder(chkSubDirs(), txtPath());
    listFiles_.widget()->setFocus();
}

double frmTestFileSearch::TwipsPerPixel() const { return ui::TwipsPerPixel(logicalDpiX()); }

float frmTestFileSearch::ScaleWidth() const { return static_cast<float>(width() * TwipsPerPixel()); }

float frmTestFileSearch::ScaleHeight() const { return static_cast<float>(height() * TwipsPerPixel()); }

void frmTestFileSearch::Caption(const std::string& text) { setWindowTitle(ui::FromLocal(text)); }

void frmTestFileSearch::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    logic_->Form_Resize();
}

// Minimising and restoring are changes of size too.
void frmTestFileSearch::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && logic_) logic_->Form_Resize();
}
