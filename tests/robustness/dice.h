#pragma once

#include <initializer_list>
#include <iterator>
#include <random>

namespace kova::test {

/// Chance that comes out the same with every compiler and library, so that a seed repeats a failure.
class Dice {
public:
    explicit Dice(unsigned seed) : engine_(seed) {}

    /// From 0 to one less than `count`.
    int below(int count) { return static_cast<int>(engine_() % count); }
    int between(int first, int last) { return first + below(last - first + 1); }
    bool percent(int chance) { return below(100) < chance; }

    template <class Items>
    auto oneOf(const Items& items) {
        return *std::next(std::begin(items), below(static_cast<int>(std::size(items))));
    }
    template <class Item>
    Item oneOf(std::initializer_list<Item> items) {
        return oneOf<std::initializer_list<Item>>(items);
    }

private:
    std::mt19937 engine_;
};

}  // namespace kova::test
