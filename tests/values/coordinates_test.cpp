/*
 * Pins the eight-character form of latitudes and longitudes, made of a hemisphere letter, degrees,
 * two digits of minutes and a tenth, and its conversion to signed degrees.
 */
#include "toolkit/values/coordinates.h"

#include <gtest/gtest.h>

namespace kova {
namespace {

TEST(Coordinates, BringsTypedEntriesIntoTheStoredForm) {
    EXPECT_EQ(latCheck("N39501"), "N 3950.1");
    EXPECT_EQ(latCheck("N 3950  "), "N 3950.0");
    EXPECT_EQ(latCheck("S 12."), "S   12.0");
    EXPECT_EQ(lonCheck("W088521"), "W08852.1");
    EXPECT_EQ(lonCheck("E18000.0"), "E18000.0");
}

TEST(Coordinates, RefusesWhatIsOffTheGlobe) {
    for (const char* typed : {"W 3950.1", "N 0000.0", "N99999", "N3950.123", "        ", ""}) {
        EXPECT_FALSE(latCheck(typed)) << typed;
    }
    EXPECT_FALSE(lonCheck("E19000.0"));
}

TEST(Coordinates, NorthAndWestArePositive) {
    // Minutes become sixtieths of a degree: 39 degrees 50.1 minutes is 39 + 50.1 / 60 = 39.835.
    // Without a hemisphere letter the result is 0.
    const std::pair<const char*, float> cases[] = {
        {"N 3950.1", 39.835F},
        {"3950.1N", 39.835F},
        {"W 8852.1", 88.868333F},
        {"S 3350.0", -33.833333F},
        {"E10512", -105.2F},
        {"N    6.0", 0.1F},
        {"3950.1", 0},
    };
    for (const auto& [text, degrees] : cases) EXPECT_FLOAT_EQ(coordDeg(text), degrees) << text;
}

}  // namespace
}  // namespace kova
