#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <iostream>

namespace kova::test {

/// Plays with seed 1, or with KOVA_SEEDS seeds from KOVA_FIRST_SEED on. Any change to a screen sends the
/// monkey another way, so it gets more seeds for as long as it has not `arrived` where the test wants it.
inline void forSeeds(const std::function<void(int seed)>& play, const std::function<bool()>& arrived) {
    constexpr int mostExtraSeeds = 200;
    const auto asked = [](const char* variable) {
        const char* value = std::getenv(variable);
        return value != nullptr ? std::atoi(value) : 1;
    };
    const int first = asked("KOVA_FIRST_SEED");
    const int end = first + asked("KOVA_SEEDS");
    for (int seed = first; seed < end + (arrived() ? 0 : mostExtraSeeds) && !::testing::Test::HasFailure();
         ++seed) {
        std::cout << "seed " << seed << std::endl;  // A crash leaves no other trace of it.
        play(seed);
    }
}

}  // namespace kova::test
