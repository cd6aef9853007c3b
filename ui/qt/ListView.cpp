#include "ui/qt/ListView.h"

#include <QEvent>
#include <QHeaderView>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QStyleOptionViewItem>

namespace ui {

namespace {

// A table view that looks like a flat list: no grid, no row numbers, every
// row one line of the view's font high, and the focus frame round the
// whole current row rather than round one cell.
class GridView : public QTableView {
public:
    explicit GridView(QWidget* parent) : QTableView(parent) {
        setShowGrid(false);
        setWordWrap(false);
        setCornerButtonEnabled(false);
        // Tab leaves the grid for the next control, and the columns scroll
        // sideways by the pixel, as in a list.
        setTabKeyNavigation(false);
        setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
        verticalHeader()->hide();
        verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        horizontalHeader()->setHighlightSections(false);
        horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        FitRows();
    }

protected:
    void changeEvent(QEvent* event) override {
        QTableView::changeEvent(event);
        if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) FitRows();
    }

    void paintEvent(QPaintEvent* event) override {
        QTableView::paintEvent(event);
        const QModelIndex current = currentIndex();
        if (!current.isValid() || !hasFocus()) return;
        QStyleOptionFocusRect frame;
        frame.initFrom(this);
        frame.rect = RowRect(current);
        frame.backgroundColor = palette().color(selectionModel()->isRowSelected(current.row()) ? QPalette::Highlight
                                                                                              : QPalette::Base);
        QPainter painter(viewport());
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, this);
    }

    // The view repaints only the cells that were and became current; the
    // frame spans their rows.
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override {
        QTableView::currentChanged(current, previous);
        if (previous.isValid()) viewport()->update(RowRect(previous));
        if (current.isValid()) viewport()->update(RowRect(current));
    }

private:
    QRect RowRect(const QModelIndex& index) const {
        return visualRect(index.siblingAtColumn(0)).united(visualRect(index.siblingAtColumn(model()->columnCount() - 1)));
    }

    // The height the style gives a one-line cell in the view's font, as a
    // tree view's uniform rows have.
    void FitRows() {
        QStyleOptionViewItem cell;
        initViewItemOption(&cell);
        cell.features |= QStyleOptionViewItem::HasDisplay;
        cell.text = QStringLiteral("Xg");
        const int height = style()->sizeFromContents(QStyle::CT_ItemViewItem, &cell, QSize(), this).height();
        verticalHeader()->setMinimumSectionSize(height);
        verticalHeader()->setDefaultSectionSize(height);
    }
};

}  // namespace

ListView::ListView(QWidget* parent)
    : WidgetControl(new GridView(parent)), model_(new ListViewModel(widget())), items_(model_) {
    QTableView* view = widget();
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->horizontalHeader()->setStretchLastSection(false);
    view->horizontalHeader()->setSectionsMovable(false);
    view->setModel(model_);
}

void ListView::AddColumn(const std::string& key, const QString& header, float widthTwips, Qt::Alignment alignment) {
    model_->AddColumn({key, header, alignment});
    const double tpp = TwipsPerPixel(widget()->logicalDpiX());
    widget()->horizontalHeader()->resizeSection(model_->columnCount() - 1, ToPixels(widthTwips, tpp));
}

void ListView::AddColumn(const std::string& key, const std::string& header, float widthTwips,
                         ColumnAlignment alignment) {
    AddColumn(key, FromLocal(header), widthTwips, alignment == ColumnAlignment::Right ? Qt::AlignRight : Qt::AlignLeft);
}

}  // namespace ui
