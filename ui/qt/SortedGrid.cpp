#include "ui/qt/SortedGrid.h"

#include <QHeaderView>
#include <QTreeView>
#include <algorithm>
#include <optional>
#include <string_view>
#include <type_traits>
#include <variant>

#include "platform/runtime/CaseFold.h"

namespace ui {

namespace {

// A cell as it sorts, copied out of its row so that a sort of a million
// rows does not chase a pointer per comparison: numbers and dates as they
// are, texts by eight folded bytes and, for ties, the whole text. The eight
// bytes follow what every text of the column begins with (a folder column
// shares the searched folder), so that they tell the texts apart.
struct TextKey {
    std::uint64_t prefix;
    std::string_view text;
    std::size_t skip;  // the beginning that all texts share but for case
};

int Compare(const TextKey& a, const TextKey& b) {
    if (a.prefix != b.prefix) return a.prefix < b.prefix ? -1 : 1;
    return rt::ListingCompare(a.text, b.text, std::min({a.text.size(), b.text.size(), a.skip + 8}));
}

template <typename Number>
int Compare(Number a, Number b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

template <typename Key>
struct Entry {
    bool filled;  // a cell not filled yet sorts before every filled one
    Key key;
    std::uint32_t row;
};

// Equal cells keep the collection's order, so a sort does not depend on the
// one before it, and the reverse order is exactly reversed.
template <typename Key, typename KeyOf>
std::vector<std::uint32_t> SortBy(std::size_t count, KeyOf keyOf) {
    std::vector<Entry<Key>> entries(count);
    for (std::size_t row = 0; row < count; ++row) {
        const std::optional<Key> key = keyOf(row);
        entries[row] = {key.has_value(), key.value_or(Key{}), static_cast<std::uint32_t>(row)};
    }
    std::sort(entries.begin(), entries.end(), [](const Entry<Key>& a, const Entry<Key>& b) {
        if (a.filled != b.filled) return b.filled;
        const int order = a.filled ? Compare(a.key, b.key) : 0;
        return order != 0 ? order < 0 : a.row < b.row;
    });
    std::vector<std::uint32_t> rows(count);
    for (std::size_t at = 0; at < count; ++at) rows[at] = entries[at].row;
    return rows;
}

// How many bytes all the texts begin with, equal but for case.
template <typename TextOf>
std::size_t SharedBeginning(std::size_t count, TextOf textOf) {
    const std::string* first = nullptr;
    std::size_t shared = 0;
    for (std::size_t offset = 0; offset < count; ++offset) {
        const std::string* text = textOf(offset);
        if (text == nullptr) continue;
        if (first == nullptr) {
            first = text;
            shared = text->size();
            continue;
        }
        std::size_t i = 0;
        while (i < shared && i < text->size() && rt::FoldAscii((*text)[i]) == rt::FoldAscii((*first)[i])) ++i;
        shared = i;
    }
    return shared;
}

// The value at a column: the row's text first, then its further cells.
template <typename Value>
const Value* ValueAt(const ListViewModel::Row& row, std::size_t column) {
    if (column == 0) {
        if constexpr (std::is_same_v<Value, std::string>) return &row.text;
        return nullptr;
    }
    return column <= row.cells.size() ? std::get_if<Value>(&row.cells[column - 1]) : nullptr;
}

}  // namespace

SortedGrid::SortedGrid(QTreeView* view, ListViewModel* model) : QAbstractProxyModel(view), view_(view), model_(model) {
    setSourceModel(model);
    Forward();
    view->setModel(this);
    view->header()->setSortIndicator(-1, Qt::AscendingOrder);
    view->setSortingEnabled(true);
}

// The rows only ever grow at the end or go all at once, and cells change
// in place: those are the changes passed on.
void SortedGrid::Forward() {
    connect(model_, &QAbstractItemModel::modelAboutToBeReset, this, [this] { beginResetModel(); });
    connect(model_, &QAbstractItemModel::modelReset, this, [this] {
        order_.clear();
        position_.clear();
        endResetModel();
        ShowCollectionOrder();
    });
    connect(model_, &QAbstractItemModel::rowsAboutToBeInserted, this, [this](const QModelIndex&, int first, int last) {
        beginInsertRows(QModelIndex(), first, last);
    });
    connect(model_, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) { SourceRowsInserted(first, last); });
    connect(model_, &QAbstractItemModel::columnsAboutToBeInserted, this,
            [this](const QModelIndex&, int first, int last) { beginInsertColumns(QModelIndex(), first, last); });
    connect(model_, &QAbstractItemModel::columnsInserted, this, [this] { endInsertColumns(); });
    connect(model_, &QAbstractItemModel::dataChanged, this, &SortedGrid::SourceDataChanged);
    connect(model_, &QAbstractItemModel::headerDataChanged, this, &QAbstractItemModel::headerDataChanged);
}

void SortedGrid::ShowCollectionOrder() { view_->header()->setSortIndicator(-1, Qt::AscendingOrder); }

// Rows added to a sorted view go at its end, as they were appended.
void SortedGrid::SourceRowsInserted(int first, int last) {
    if (!order_.empty()) {
        for (int row = first; row <= last; ++row) {
            position_.push_back(static_cast<std::uint32_t>(order_.size()));
            order_.push_back(static_cast<std::uint32_t>(row));
        }
    }
    endInsertRows();
}

void SortedGrid::SourceDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight) {
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row)
        emit dataChanged(mapFromSource(model_->index(row, topLeft.column())),
                         mapFromSource(model_->index(row, bottomRight.column())));
}

QModelIndex SortedGrid::mapToSource(const QModelIndex& proxyIndex) const {
    if (!proxyIndex.isValid()) return {};
    const int row = order_.empty() ? proxyIndex.row() : static_cast<int>(order_[static_cast<std::size_t>(proxyIndex.row())]);
    return model_->index(row, proxyIndex.column());
}

QModelIndex SortedGrid::mapFromSource(const QModelIndex& sourceIndex) const {
    if (!sourceIndex.isValid()) return {};
    const int row =
        position_.empty() ? sourceIndex.row() : static_cast<int>(position_[static_cast<std::size_t>(sourceIndex.row())]);
    return index(row, sourceIndex.column());
}

QModelIndex SortedGrid::index(int row, int column, const QModelIndex& parent) const {
    if (parent.isValid() || row < 0 || column < 0 || row >= rowCount() || column >= columnCount()) return {};
    return createIndex(row, column);
}

QModelIndex SortedGrid::parent(const QModelIndex&) const { return {}; }

int SortedGrid::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : model_->rowCount(); }

int SortedGrid::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : model_->columnCount(); }

// A column out of range (the view's "no sort") is the collection's order.
void SortedGrid::sort(int column, Qt::SortOrder order) {
    if (column < 0 || column >= columnCount()) {
        if (!order_.empty()) Reorder({});
        return;
    }
    Reorder(SortedOrder(column, order));
}

// Sizes and dates by value, texts as a folder listing orders names. What a
// column holds is told by its first filled cell.
std::vector<std::uint32_t> SortedGrid::SortedOrder(int column, Qt::SortOrder order) const {
    const auto count = static_cast<std::size_t>(rowCount());
    const auto at = static_cast<std::size_t>(column);
    const auto row = [this](std::size_t offset) -> const ListViewModel::Row& { return model_->RowAt(offset); };
    std::size_t kind = 0;  // the text alternative
    for (std::size_t offset = 0; at > 0 && offset < count; ++offset) {
        if (row(offset).cells.size() < at) continue;
        kind = row(offset).cells[at - 1].index();
        break;
    }
    std::vector<std::uint32_t> rows;
    if (kind == 1) {
        rows = SortBy<std::int64_t>(count, [&](std::size_t offset) -> std::optional<std::int64_t> {
            const auto* size = ValueAt<std::int64_t>(row(offset), at);
            return size != nullptr ? std::optional(*size) : std::nullopt;
        });
    } else if (kind == 2) {
        rows = SortBy<double>(count, [&](std::size_t offset) -> std::optional<double> {
            const auto* date = ValueAt<DateCell>(row(offset), at);
            return date != nullptr ? std::optional(date->value) : std::nullopt;
        });
    } else {
        const std::size_t skip = SharedBeginning(count, [&](std::size_t offset) {
            return ValueAt<std::string>(row(offset), at);
        });
        rows = SortBy<TextKey>(count, [&](std::size_t offset) -> std::optional<TextKey> {
            const auto* text = ValueAt<std::string>(row(offset), at);
            if (text == nullptr) return std::nullopt;
            return TextKey{rt::ListingKey(std::string_view(*text).substr(skip)), *text, skip};
        });
    }
    if (order == Qt::DescendingOrder) std::reverse(rows.begin(), rows.end());
    return rows;
}

// Selection and current row follow their files to the new positions.
void SortedGrid::Reorder(std::vector<std::uint32_t> order) {
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    QModelIndexList sources;
    sources.reserve(before.size());
    for (const QModelIndex& index : before) sources.push_back(mapToSource(index));
    order_ = std::move(order);
    position_.assign(order_.size(), 0);
    for (std::size_t at = 0; at < order_.size(); ++at) position_[order_[at]] = static_cast<std::uint32_t>(at);
    QModelIndexList after;
    after.reserve(sources.size());
    for (const QModelIndex& source : sources) after.push_back(mapFromSource(source));
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

std::vector<std::size_t> SortedGrid::SourceRows(QModelIndexList viewRows) const {
    std::sort(viewRows.begin(), viewRows.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    std::vector<std::size_t> rows;
    int last = -1;
    for (const QModelIndex& index : viewRows) {
        if (!index.isValid() || index.row() == last) continue;
        last = index.row();
        rows.push_back(static_cast<std::size_t>(mapToSource(index).row()));
    }
    return rows;
}

// Columns are never moved, so headers come straight from the model. A first
// click sorts up, as file managers do; the next one reverses.
QVariant SortedGrid::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role == Qt::InitialSortOrderRole) return static_cast<int>(Qt::AscendingOrder);
    return model_->headerData(section, orientation, role);
}

Qt::ItemFlags SortedGrid::flags(const QModelIndex& index) const {
    const Qt::ItemFlags base = QAbstractProxyModel::flags(index);
    return index.isValid() ? base | Qt::ItemIsDragEnabled : base;
}

QStringList SortedGrid::mimeTypes() const { return {QStringLiteral("text/uri-list"), QStringLiteral("text/plain")}; }

QMimeData* SortedGrid::mimeData(const QModelIndexList& indexes) const {
    return mimeMaker_ ? mimeMaker_(SourceRows(indexes)) : nullptr;
}

// Copy only: a move would ask the view to remove the rows it dragged out.
Qt::DropActions SortedGrid::supportedDragActions() const { return Qt::CopyAction | Qt::LinkAction; }

}  // namespace ui
