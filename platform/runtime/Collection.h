// The run time's keyed collection: items in the order of adding, reached by
// 1-based position or by a text key. Keys are unique and compared without
// regard to letter case. Position lookup is O(1); removing is O(n).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace rt {

// Every failure of a collection: a key taken, a position or key not present.
class CollectionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The form in which keys are compared: letter case folded (see CaseFold.h).
std::string FoldKey(const std::string& key);

template <typename T>
class Collection {
public:
    using iterator = typename std::vector<T>::iterator;
    using const_iterator = typename std::vector<T>::const_iterator;

    // Appends the item; without a key it is reached by position only. A key
    // that is already present throws and stores nothing.
    void Add(T item, const std::optional<std::string>& key = std::nullopt) {
        if (!key) {
            items_.push_back(std::move(item));
            return;
        }
        if (!TryAdd(std::move(item), *key)) throw CollectionError("key is already in the collection: " + *key);
    }

    // Appends the item under the key unless the key is present: then it
    // stores nothing and answers false. For callers to whom a taken key is
    // an expected outcome, not an error.
    bool TryAdd(T item, const std::string& key) {
        std::string folded = FoldKey(key);
        if (index_.count(folded) != 0) return false;
        items_.push_back(std::move(item));
        try {
            keys_.resize(items_.size() - 1);
            keys_.push_back(folded);
            index_.emplace(std::move(folded), items_.size() - 1);
        } catch (...) {
            // Out of memory halfway: take the item back out so that keys,
            // index and items still agree.
            items_.pop_back();
            if (keys_.size() > items_.size()) keys_.resize(items_.size());
            throw;
        }
        return true;
    }

    std::int32_t Count() const { return static_cast<std::int32_t>(items_.size()); }

    T& Item(std::int32_t position) { return items_[Offset(position)]; }
    T& Item(const std::string& key) { return items_[OffsetOf(key)]; }
    const T& Item(std::int32_t position) const { return items_[Offset(position)]; }
    const T& Item(const std::string& key) const { return items_[OffsetOf(key)]; }

    void Remove(std::int32_t position) { Erase(Offset(position)); }
    void Remove(const std::string& key) { Erase(OffsetOf(key)); }

    iterator begin() { return items_.begin(); }
    iterator end() { return items_.end(); }
    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }

private:
    std::size_t Offset(std::int32_t position) const {
        if (position < 1 || position > Count())
            throw CollectionError("no item at position " + std::to_string(position) + " (count " +
                                  std::to_string(Count()) + ")");
        return static_cast<std::size_t>(position - 1);
    }

    std::size_t OffsetOf(const std::string& key) const {
        auto found = index_.find(FoldKey(key));
        if (found == index_.end()) throw CollectionError("no item with the key: " + key);
        return found->second;
    }

    void Erase(std::size_t offset) {
        if (offset < keys_.size()) {
            if (keys_[offset]) index_.erase(*keys_[offset]);
            keys_.erase(keys_.begin() + static_cast<std::ptrdiff_t>(offset));
        }
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(offset));
        for (auto& entry : index_)
            if (entry.second > offset) --entry.second;
    }

    std::vector<T> items_;
    // Folded keys by offset, grown only once a key is used, so that a
    // collection filled without keys carries no per-item key cost.
    std::vector<std::optional<std::string>> keys_;
    std::unordered_map<std::string, std::size_t> index_;
};

}  // namespace rt
