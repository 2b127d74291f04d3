#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <utility>
#include <vector>

namespace kova {

/// Values by 64-bit keys, such as codes packed into a number, for a report that looks one up for every leg.
/// The table is one block of open addressing: a look-up mostly touches one place in it, where a node-based
/// map follows two pointers to scattered memory. A value moves when the table grows, so keep no reference to
/// it across a look-up.
template <class Value>
class CodeTable {
public:
    CodeTable() = default;
    /// Room for so many keys without growing.
    explicit CodeTable(std::size_t keys) : slots_(std::max(firstSize, std::bit_ceil(2 * keys))) {}

    /// The value of a key, value-initialised at the key's first look-up.
    Value& operator[](std::uint64_t key) {
        Slot* slot = &slots_[placeOf(key)];
        if (slot->order != 0) [[likely]] {
            return slot->value;
        }
        if (2 * (used_ + 1) > slots_.size()) {
            grow();
            slot = &slots_[placeOf(key)];
        }
        *slot = {key, static_cast<std::uint32_t>(++used_), Value{}};
        return slot->value;
    }

    std::size_t size() const { return used_; }

    /// Calls visit(key, value) for every key, in the order of their first look-ups.
    template <class Visit>
    void inOrder(Visit visit) const {
        // The orders are 1 to size(), so each slot's place in the list is its order less one.
        std::vector<const Slot*> used(used_);
        for (const Slot& slot : slots_) {
            if (slot.order != 0) used[slot.order - 1] = &slot;
        }
        // The slots lie scattered over the table, so each is asked for a few visits ahead.
        constexpr std::size_t ahead = 8;
        for (std::size_t place = 0; place < used.size(); ++place) {
            if (place + ahead < used.size()) __builtin_prefetch(used[place + ahead]);
            visit(used[place]->key, used[place]->value);
        }
    }

private:
    struct Slot {
        std::uint64_t key = 0;
        std::uint32_t order = 0;  ///< of the key's first look-up, from 1; 0 for a free slot
        Value value{};
    };

    /// The slot of a key, or the free one where it goes: the first free slot or the key's, from the place
    /// that a multiplicative hash gives.
    std::size_t placeOf(std::uint64_t key) const {
        const std::size_t mask = slots_.size() - 1;
        std::size_t place = homeOf(key);
        while (slots_[place].order != 0 && slots_[place].key != key) place = (place + 1) & mask;
        return place;
    }

    /// Where the search for a key begins: a multiplicative hash.
    std::size_t homeOf(std::uint64_t key) const {
        constexpr std::uint64_t golden = 0x9E37'79B9'7F4A'7C15;
        return (key * golden) >> (64 - std::countr_zero(slots_.size()));
    }

    /// Out of line, so that a look-up that finds its key is short enough to be inlined.
    [[gnu::noinline]] void grow() {
        std::vector<Slot> old(2 * slots_.size());
        std::swap(old, slots_);
        for (Slot& slot : old) {
            if (slot.order != 0) slots_[placeOf(slot.key)] = std::move(slot);
        }
    }

    static constexpr std::size_t firstSize = 1024;

    std::vector<Slot> slots_ = std::vector<Slot>(firstSize);
    std::size_t used_ = 0;
};

}  // namespace kova
