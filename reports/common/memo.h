#pragma once

#include <array>
#include <bit>
#include <cassert>
#include <cstdint>
#include <deque>
#include <string_view>

#include "reports/common/code_table.h"

namespace kova {

/// What a report works out from the stored bytes of a field of `width` bytes, each different form worked out
/// once: its lines name the same few hundred codes, dates and times many times over, and mostly repeat a few
/// thousand charges. A value stays where it is, so a reference to it lasts as long as the memo.
template <class Value, std::size_t width>
class Memo {
    static_assert(width <= sizeof(std::uint64_t));

public:
    /// The value of a field's bytes, which work(bytes) gives at their first look-up.
    template <class Work>
    Value& of(std::string_view bytes, Work work) {
        assert(bytes.size() == width);
        // Built from loads alone: a copy of fewer than 8 bytes into the number, read back whole, would stall
        // each look-up until the copy's stores had drained.
        std::uint64_t key = 0;
#pragma GCC unroll 8
        for (std::size_t at = 0; at < width; ++at) {
            key |= std::uint64_t{static_cast<unsigned char>(bytes[at])} << (8 * at);
        }
        // Sorted lines mostly repeat the field of the line before.
        if (last_ != nullptr && key == lastKey_) return *last_;
        Value*& place = places_[key];
        if (place == nullptr) place = &values_.emplace_back(work(bytes));
        lastKey_ = key;
        last_ = place;
        return *place;
    }

private:
    CodeTable<Value*> places_;  ///< in values_
    std::deque<Value> values_;
    std::uint64_t lastKey_ = 0;
    Value* last_ = nullptr;  ///< the value of lastKey_
};

/// The bytes of a number, for a memo of what is worked out from the number.
template <class Number>
std::array<char, sizeof(Number)> bytesOf(Number number) {
    return std::bit_cast<std::array<char, sizeof(Number)>>(number);
}

}  // namespace kova
