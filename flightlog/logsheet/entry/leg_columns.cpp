/*
 * Works out which legs share the screen with the current one, in which columns they stand, and how
 * their headings look.
 */
#include "flightlog/logsheet/entry/leg_columns.h"

#include <algorithm>

#include "toolkit/values/numbers.h"
#include "toolkit/values/text.h"

namespace kova {
namespace {

constexpr int legsShown = 5;
constexpr Attr blinkingWhiteOnCyan{191};

int firstShown(int current) {
    // Leg 7 gives 3, so legs 3 to 7 are shown; up to leg 5 the first is 1.
    return std::max(current - legsShown + 1, 1);
}

}  // namespace

std::vector<int> LegColumns::others(int current, int legCount) {
    const int first = firstShown(current);
    std::vector<int> legs;
    for (int legNo = first; legNo < first + legsShown && legNo <= legCount; ++legNo) {
        if (legNo != current) legs.push_back(legNo);
    }
    return legs;
}

int LegColumns::col(int legNo, int current) const {
    // With firstCol 20 and spacing 10, leg 5 stands at column 40 while leg 7 is current.
    return firstCol + spacing * (legNo - firstShown(current));
}

void LegColumns::showHeading(Screen& screen, int legNo, int col) const {
    screen.printAt(headingRow, col, Clr::Caption, join(" LEG", numberText(legNo), ' '));
}

void LegColumns::showCurrentHeading(Screen& screen, int legNo, int col) const {
    screen.printAt(headingRow, col, blinkingWhiteOnCyan, join("LEG", numberText(legNo), ' '));
}

}  // namespace kova
