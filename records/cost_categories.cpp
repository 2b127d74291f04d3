/*
 * Supplies the names of the direct and fixed cost categories from two record files, falling back
 * on built-in lists. costCatLoad opens both files and goes through the category numbers in one
 * transaction; loadName settles each name, and isTripCostCategory tells it which direct names to
 * restore.
 */
#include "records/cost_categories.h"

namespace kova {
namespace {

constexpr std::array<std::string_view, directCostCount> builtInDirect{
    "FUEL/OIL",
    "LANDING FEES",
    "PARKING FEES",
    "SERVICE",
    "CATERING",
    "TIPS",
    "CREW EXPENSE",
    "TRANSPORTATION",
    "AIRCRAFT MAINTENANCE",
    "EQUIPMENT MAINTENANCE",
    "ENGINE RESERVE",
    "MISCELLANEOUS",
};

constexpr std::array<std::string_view, fixedCostCount> builtInFixed{
    "DEPRECIATION",      "HANGAR",        "RENTAL FEES", "INSURANCE", "PROPERTY TAXES",
    "SALARIES/BENEFITS", "SUBSCRIPTIONS", "UTILITIES",   "TRAINING",  "MISCELLANEOUS",
};

std::string loadName(RecordFile& file, int category, std::string_view builtIn, bool keepsBuiltIn) {
    auto record = file.get<CostCategoryRec>(category);
    // A kept name is written back on each load, so whatever the file held is replaced; other names
    // are written only when their record is unset.
    if (keepsBuiltIn || !record.isSet()) {
        record = recordOf<CostCategoryRec>(builtIn);
        file.put(category, record);
    }
    return std::string(record[CostCategoryRec::name]);
}

}  // namespace

bool isTripCostCategory(int directCategory) {
    return std::ranges::find(tripCostCategories, directCategory) != tripCostCategories.end();
}

CostCategories costCatLoad(Files& files) {
    RecordFile direct = files.opener(directCostFile, CostCategoryRec::length, Sharing::InNetwork);
    RecordFile fixed = files.opener(fixedCostFile, CostCategoryRec::length, Sharing::InNetwork);
    CostCategories names;
    files.transact([&] {
        for (int n = 1; n <= directCostCount; ++n) {
            // Number 6, TIPS, keeps a stored name, while number 7, CREW EXPENSE, is put back to
            // the built-in one.
            names.dirCostName[n - 1] = loadName(direct, n, builtInDirect[n - 1], isTripCostCategory(n));
        }
        for (int n = 1; n <= fixedCostCount; ++n) {
            names.fixCostName[n - 1] = loadName(fixed, n, builtInFixed[n - 1], false);
        }
    });
    return names;
}

}  // namespace kova
