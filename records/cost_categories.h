#pragma once

#include <array>
#include <string>
#include <string_view>

#include "toolkit/files/files.h"

namespace kova {

inline constexpr std::string_view directCostFile = "dir.acx";
inline constexpr std::string_view fixedCostFile = "fix.acx";
inline constexpr int directCostCount = 12;
inline constexpr int fixedCostCount = 10;

/// Record n of either file names category n.
struct CostCategoryRec : Record<25> {
    static constexpr TextField name{1, 21};
};

/// The direct cost categories into which a trip's cost items 1 to 7 go. Their names cannot be changed.
inline constexpr std::array tripCostCategories{1, 2, 3, 4, 5, 7, 12};

/// The names of the categories, 21 characters each; category n is at index n - 1.
struct CostCategories {
    std::array<std::string, directCostCount> dirCostName;
    std::array<std::string, fixedCostCount> fixCostName;
};

bool isTripCostCategory(int directCategory);

/// Reads the names, and writes the built-in ones where the files have none.
CostCategories costCatLoad(Files& files);

}  // namespace kova
