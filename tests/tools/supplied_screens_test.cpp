// The library that the build supplies, against the topics that the programs ask for.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <vector>

#include "tests/rig/paths.h"
#include "toolkit/forms/screen_format.h"
#include "toolkit/forms/screen_id.h"
#include "toolkit/values/numbers.h"
#include "toolkit/values/text.h"

namespace kova::test {
namespace {

using Names = std::set<std::string>;

/// Fields whose help goes by their number. A database screen begins at 0, and has a background by number too.
struct NumberedFields {
    // A screen may have several rows in the table when its numbers have gaps: Legs has 1 to 3 and
    // 6 to 23, so no topic is expected for 4 and 5.
    ScreenId screen;
    int first;
    // Included in the range. A range that is too short makes the supplied topics beyond it look
    // unused, and one that is too long reports topics as missing.
    int last;
};

// clang-format off
constexpr NumberedFields numberedFields[] = {
    {ScreenId::CrewDuty, 1, 30},          {ScreenId::CrewGrid, 1, 9},
    {ScreenId::Legs, 1, 3},               {ScreenId::Legs, 6, 23},
    {ScreenId::FuelCosts, 1, 7},          {ScreenId::TripCharge, 1, 26},
    {ScreenId::IncludeCosts, 1, 7},       {ScreenId::LegCosts, 1, 7},
    {ScreenId::ChargeSettings, 1, 5},     {ScreenId::AirframeTimes, 1, 10},
    {ScreenId::SystemControl, 1, 11},     {ScreenId::RadiusRates, 1, 35},
    {ScreenId::CostCategories, 6, 6},     {ScreenId::CostCategories, 8, 11},
    {ScreenId::CostCategories, 13, 22},   {ScreenId::CityCodes, 1, 2},
    {ScreenId::Periods, 1, 5},            {ScreenId::DirectCosts, 1, 12},
    {ScreenId::FixedCosts, 1, 10},        {ScreenId::AircraftSpecifics, 0, 18},
    {ScreenId::AircraftTimes, 0, 11},     {ScreenId::PassengerRecord, 0, 11},
    {ScreenId::AirportRecord, 0, 8},      {ScreenId::CrewOps, 0, 26},
    {ScreenId::CrewPersonal, 0, 21},      {ScreenId::CrewTimes, 0, 4},
};
// clang-format on

void addNumberedTopics(Names& names) {
    for (const auto& [screen, first, last] : numberedFields) {
        for (int field = first; field <= last; ++field) names.insert(helpTopic(screen, field));
        // Starting at 0 is what marks a database screen here. PassengerRecord starts at 0 as well,
        // but gets no background name from this rule.
        if (first == 0 && screen != ScreenId::PassengerRecord) {
            names.insert(join("FLOG", decimalText(static_cast<int>(screen)), ".OUT"));
        }
    }
}

/// Adds each text such as "FLOG2.OUT" or "&K401.OUT" that a source file spells out.
void addQuotedTopics(Names& names, const std::string& source) {
    // The closing quote is part of the ending, so only names at the very end of a literal count.
    // The endings are in capitals, and the caller has to raise the source to match.
    for (const std::string_view ending : {".OUT\"", ".TXT\""}) {
        for (auto at = source.find(ending); at != std::string::npos; at = source.find(ending, at + 1)) {
            // The name starts after the nearest quote or "&", whichever comes later, so
            // "&K401.OUT" gives K401.OUT.
            const std::size_t start = source.find_last_of("\"&", at) + 1;
            // A literal that is only the ending has start equal to at and is passed over. The - 1
            // leaves out the closing quote: for "FLOG2.OUT" at the start of a text, start is 1 and
            // at is 6, and 6 + 5 - 1 - 1 = 9 characters are taken.
            if (start < at) names.insert(source.substr(start, at + ending.size() - 1 - start));
        }
    }
}

// Joins the names made from numbers, which no source spells out whole, with those found by
// searching the program sources. The set absorbs names found more than once.
Names topicsAskedFor() {
    Names names;
    addNumberedTopics(names);
    for (const char* program : {"flightlog", "reports"}) {
        for (const auto& file : std::filesystem::recursive_directory_iterator(sourceDirectory() / program)) {
            // The directory walk also yields the directories themselves, which cannot be read as
            // text.
            if (file.is_regular_file()) addQuotedTopics(names, upper(readFile(file)));
        }
    }
    return names;
}

Names topicsSupplied() {
    const std::string library = readFile(binDirectory() / "kova.hlp");
    Names names;
    // The header takes the place of entry 0 and is as long as an entry, so entry n begins at n
    // times that length and the last one has the number topicCount.
    for (int number = recordOf<LibraryHeader>(library)[LibraryHeader::topicCount]; number >= 1; --number) {
        const auto entry = recordOf<LibraryEntry>(library.substr(number * LibraryEntry::length));
        // Names are padded with blanks in the index and must be trimmed to equal those from the
        // sources.
        names.insert(trim(entry[LibraryEntry::topic]));
    }
    return names;
}

// Gives the names that are in the first set and not in the second. set_difference needs both
// ranges in the same sorted order, which std::set provides.
std::vector<std::string> without(const Names& names, const Names& others) {
    std::vector<std::string> rest;
    std::ranges::set_difference(names, others, std::back_inserter(rest));
    return rest;
}

// Compares both ways, so a topic without a picture and a picture without a use each fail. Both are
// EXPECT, so one run lists the names on either side.
TEST(SuppliedScreens, AreThoseThatTheProgramsAskFor) {
    const Names asked = topicsAskedFor();
    const Names supplied = topicsSupplied();
    EXPECT_THAT(without(asked, supplied), ::testing::IsEmpty()) << "these are missing";
    EXPECT_THAT(without(supplied, asked), ::testing::IsEmpty()) << "nothing shows these";
}

}  // namespace
}  // namespace kova::test
