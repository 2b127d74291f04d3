#pragma once

#include <vector>

#include "toolkit/screen/screen.h"

namespace kova {

/// Five legs side by side. From the sixth on, the current leg is the last of them.
struct LegColumns {
    int headingRow = 0;
    int firstCol = 0;
    int spacing = 0;

    /// The legs that are shown beside the current one.
    static std::vector<int> others(int current, int legCount);
    /// The screen column of a leg that is shown.
    int col(int legNo, int current) const;

    void showHeading(Screen& screen, int legNo, int col) const;
    void showCurrentHeading(Screen& screen, int legNo, int col) const;
};

}  // namespace kova
