// Which row holds which key: a flat open-addressing table of row offsets and
// key hashes, so that a grid of a million keyed rows spends neither a node
// allocation per row nor a cache miss per probe. The keys themselves stay
// in the rows; the caller hands in a way to read them.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

class KeyIndex {
public:
    // Records that row `offset` holds `key`; false, and nothing recorded,
    // when another row holds it already. keyOf(offset) gives a row's key.
    template <typename KeyOf>
    bool Insert(std::string_view key, std::uint32_t offset, KeyOf keyOf) {
        if ((used_ + 1) * 2 > slots_.size()) Grow();
        const auto hash = Hash(key);
        const std::size_t at = Find(key, hash, keyOf);
        if (slots_[at].row != 0) return false;
        slots_[at] = {offset + 1, hash};
        ++used_;
        return true;
    }

    template <typename KeyOf>
    bool Contains(std::string_view key, KeyOf keyOf) const {
        return !slots_.empty() && slots_[Find(key, Hash(key), keyOf)].row != 0;
    }

    void Clear() {
        slots_.clear();
        slots_.shrink_to_fit();
        used_ = 0;
    }

private:
    struct Slot {
        std::uint32_t row = 0;  // offset + 1; 0 marks an empty slot
        std::uint32_t hash = 0;
    };

    static std::uint32_t Hash(std::string_view key) {
        return static_cast<std::uint32_t>(std::hash<std::string_view>{}(key));
    }

    // The slot holding `key`, else the empty slot where it would go.
    template <typename KeyOf>
    std::size_t Find(std::string_view key, std::uint32_t hash, KeyOf keyOf) const {
        const std::size_t mask = slots_.size() - 1;
        std::size_t at = hash & mask;
        for (; slots_[at].row != 0; at = (at + 1) & mask)
            if (slots_[at].hash == hash && keyOf(slots_[at].row - 1) == key) break;
        return at;
    }

    void Grow() {
        std::vector<Slot> old(std::max<std::size_t>(16, slots_.size() * 2));
        old.swap(slots_);
        const std::size_t mask = slots_.size() - 1;
        for (const Slot& slot : old) {
            if (slot.row == 0) continue;
            std::size_t at = slot.hash & mask;
            while (slots_[at].row != 0) at = (at + 1) & mask;
            slots_[at] = slot;
        }
    }

    std::vector<Slot> slots_;
    std::size_t used_ = 0;
};

}  // namespace ui
