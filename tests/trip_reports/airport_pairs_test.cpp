#include "reports/trips/airport_pairs.h"

#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "records/airports.h"
#include "reports/common/code_table.h"
#include "reports/common/figures.h"
#include "reports/common/whole_number.h"
#include "tests/trip_reports/trip_reports_test.h"

namespace kova::test {
namespace {

class AirportPairs : public TripReportsTest {
protected:
    void asksFor(std::initializer_list<std::string_view> aircraft) {
        start([&] { aptPairRpt(app, "Airport Pair Analysis"); });
        chooses(aircraft);
        entersRange("5/1/90", "6/30/90");
    }

    void sortsBy(std::string_view caption) {
        constexpr int firstRow = 6;
        user.presses(Key::F5);
        for (int row = firstRow; trim(screen.at(row, 51, 20)) != caption; ++row) user.presses(Key::Down);
        user.presses(Key::Enter);
    }

    /// The pairs in the order of the report, with a comma after each.
    std::string pairs() {
        std::string found;
        for (const std::string& line : linesWith(":")) {
            if (mid(line, 77, 1) == ":") found += mid(line, 1, 9) + ',';
        }
        return found;
    }
};

TEST_F(AirportPairs, AddsUpTheFlightsOfEachPair) {
    asksFor({"N100KV", "N200KV", "N300KV"});
    expectReport("trip_reports/expected/airport_pairs.txt");
}

TEST_F(AirportPairs, SortsAgainInTheViewer) {
    asksFor({"N100KV", "N200KV"});
    const std::string byPair = reportText();
    sortsBy("Total Time");
    EXPECT_EQ(pairs(), "MYNN PHNL,KTEB KBED,KBED KTEB,KEWR KBED,KDEN KTEB,KDEN MYNN,TEB  DEN ,");
    sortsBy("Round Trips");
    EXPECT_EQ(pairs(), "TEB  DEN ,KEWR KBED,KTEB KBED,KBED KTEB,KDEN KTEB,KDEN MYNN,MYNN PHNL,");
    user.presses(Key::F5, Key::Down, Key::Esc);
    EXPECT_EQ(reportText(), byPair);
}

// A round trip is known by the codes of its pair, as the first flight of each way wrote them.
TEST_F(AirportPairs, KeysARoundTripByItsOwnCodes) {
    flies(TripBuilder(900502, "1")
              .leg("DEN", "EGLL", 4000)
              .leg("EGLL", "KDEN", 4000)
              .leg("KBOS", "EGLL", 3000));
    asksFor({"N300KV"});
    sortsBy("Round Trips");
    EXPECT_EQ(pairs(), "DEN  EGLL,KBOS EGLL,EGLL KDEN,");
}

TEST_F(AirportPairs, FindsNoRecordsWithoutALeg) {
    asksFor({"N300KV"});
    EXPECT_EQ(screen.row(24), "No Records Found");
    user.presses(Key::Enter);
    EXPECT_TRUE(finished());
}

TEST_F(AirportPairs, CountsBlankNumbersAndImpossibleTimesAsZeroAndAnUnknownLegTypeAsTheFirst) {
    flies(TripBuilder(900502, "1").leg("KTEB", "KBED", -1).leg("KTEB", "KBED", 160).fuelBurned(900, 100));
    alters<TripLeg>(2, TripLeg::passengers, blankInt16);
    alters<TripLeg>(2, TripLeg::fuelBurned, blankInt16);
    alters<TripLeg>(2, TripLeg::flightTime, 2401);
    alters<TripLeg>(3, TripLeg::passengers, -1);
    alters<TripLeg>(3, TripLeg::legType, 9);
    asksFor({"N300KV"});
    EXPECT_THAT(linesWith("KTEB"),
                ElementsAre("KTEB KBED     80      2      0     .0      0      0      2    160"
                            "   0:00   0:00      800    400   .200"));
}

// The last trip has 20 legs like the others, and 20 minutes are no whole number of hundredths of an hour.
TEST_F(AirportPairs, AddsUpHundredsOfPairsToTheMinute) {
    keepBooks([](TripKeep& books) {
        for (int log = 0, airport = 100; log < 26; ++log) {
            TripBuilder trip(900502, decimalText(10 + log));
            for (int leg = 0; leg < maxLegs; ++leg) {
                trip.leg('X' + decimalText(airport++), "KTEB", 100).times(900, 905, 925, 930);
            }
            trip.save(books, "N300KV");
        }
    });
    asksFor({"N300KV"});
    EXPECT_THAT(linesWith(" KTEB "), SizeIs(520));
    EXPECT_THAT(linesWith("PAGE"), SizeIs(11));
    EXPECT_THAT(linesWith("TOTALS"), ElementsAre(HasSubstr("   520  52000 173:20 ")));
}

// 420 legs of 23:59 are 10073 hours, a time wider than the totals give it.
TEST_F(AirportPairs, KeepsALongTotalTimeWholeAndTheFuelInItsColumn) {
    keepBooks([](TripKeep& books) {
        for (int log = 0; log < 21; ++log) {
            TripBuilder trip(900502, decimalText(10 + log));
            for (int leg = 0; leg < maxLegs; ++leg) {
                trip.leg("KTEB", "KBED", 100).times(0, 0, 2359, 2359).fuelBurned(900, 100);
            }
            trip.save(books, "N300KV");
        }
    });
    asksFor({"N300KV"});
    EXPECT_THAT(linesWith("TOTALS"),
                ElementsAre("TOTALS              420      0             0      0    420  42000 10073:00"
                            "       336000"));
}

// Legs of the longest distance and fuel that a leg holds, and of 23:59: in May 40 legs, a million miles; in
// June 420 legs, which make the distance, the time and the fuel wider than their places.
TEST_F(AirportPairs, KeepsTotalsWiderThanTheirPlacesWholeAndTheFiguresAfterThemInTheirColumns) {
    const auto longestLegs = [](TripKeep& books, NumericDate date, int trips) {
        for (int log = 0; log < trips; ++log) {
            TripBuilder trip(date, decimalText(10 + log));
            for (int leg = 0; leg < maxLegs; ++leg) {
                trip.leg("KTEB", "KBED", 32767).times(0, 0, 2359, 2359).fuelBurned(32767, 0);
            }
            trip.save(books, "N300KV");
        }
    };
    keepBooks([&](TripKeep& books) {
        longestLegs(books, 900502, 2);
        longestLegs(books, 900602, 21);
    });
    struct Case {
        std::string_view first, last, totals;
    };
    for (const auto& [first, last, totals] :
         {Case{"5/1/90", "5/31/90",
               "TOTALS               40      0             0      0     40 1310680 959:20       1310680"},
          Case{"6/1/90", "6/30/90",
               "TOTALS              420      0             0      0    420 13762140 10073:00   13762140"}}) {
        start([&] { aptPairRpt(app, "Airport Pair Analysis"); });
        chooses({"N300KV"});
        entersRange(first, last);
        EXPECT_THAT(linesWith("TOTALS"), ElementsAre(totals)) << "the fuel ends at column 87";
        user.presses(Key::F10);
    }
}

/// A code and the same code with its "K" left out, however either is padded, share a key; others do not.
// Keys that crowd into few places, 0 among them, through several growths of the table or none when it is made
// with room for them: each value is the sum of what was added to its key, and the keys come back in the order
// of their first look-ups.
TEST(CodeTable, KeepsEachKeysValueAndTheOrderOfFirstLookUps) {
    for (const std::size_t room : {std::size_t{0}, std::size_t{3}, std::size_t{6'051}}) {
        SCOPED_TRACE(room);
        std::mt19937_64 random(5);
        CodeTable<std::int64_t> table(room);
        std::unordered_map<std::uint64_t, std::int64_t> sums;
        std::vector<std::uint64_t> firstSeen;
        for (int round = 0; round < 60'000; ++round) {
            const std::uint64_t key = round % 7 == 0 ? random() % 50 : (random() % 6'000) << 40;
            const auto added = static_cast<std::int64_t>(random() % 1000);
            if (!sums.contains(key)) firstSeen.push_back(key);
            sums[key] += added;
            table[key] += added;
        }
        ASSERT_EQ(table.size(), sums.size());
        std::vector<std::uint64_t> order;
        table.inOrder([&](std::uint64_t key, std::int64_t sum) {
            order.push_back(key);
            EXPECT_EQ(sum, sums.at(key)) << key;
        });
        EXPECT_EQ(order, firstSeen);
    }
}

// Values that round up and down at each decimal, below 1, of every length around each width, and the values
// that are left to numFmt.
TEST(PlaceFixedNumber, WritesWhatNumFmtGivesOrNothing) {
    std::mt19937_64 random(7);
    std::vector<double> values = {0, -0.0, 0.04, 0.05, 0.0005, 0.9995, 0.95, 1, 9.95, 99.99, 12.3456, 1e8};
    for (int round = 0; round < 3000; ++round) {
        const double whole = static_cast<double>(random() % 1'000'000'000 >> (random() % 30));
        values.push_back(whole + static_cast<double>(random() % 100'000) / 100'000);
    }
    for (const double value : values) {
        for (const int decimals : {1, 2, 3, 6}) {
            for (const int width : {1, 3, 4, 7, 9, 16}) {
                std::string field(width, '?');
                ASSERT_TRUE(placeFixedNumber(field, value, decimals)) << value;
                ASSERT_EQ(field, numFmt(value, width, decimals))
                    << value << " in " << width << '.' << decimals;
            }
        }
    }
    struct Other {
        double value;
        int decimals;
    };
    for (const Other other : {Other{-0.5, 1},
                              {-2, 3},
                              {1e300, 1},
                              {1e14, 2},
                              {2.5, 0},
                              {2.5, 10},
                              {std::numeric_limits<double>::quiet_NaN(), 1},
                              {std::numeric_limits<double>::infinity(), 3}}) {
        std::string field = "?????";
        EXPECT_FALSE(placeFixedNumber(field, other.value, other.decimals)) << other.value;
        EXPECT_EQ(field, "?????");
    }
}

TEST(AirportKey, IsSharedByTheCodesThatMatch) {
    struct Case {
        std::string_view code, key;
    };
    for (const Case& each : {Case{"KORD", "KORD"},
                             {"ORD ", "KORD"},
                             {" ORD", "KORD"},
                             {"EGLL", "EGLL"},
                             {" A  ", "KKKA"},
                             {"    ", "KKKK"},
                             {"", "KKKK"},
                             {"ABCDE", "ABCDE"}}) {
        EXPECT_EQ(airportKey(each.code), each.key) << '"' << each.code << '"';
        if (each.code.size() <= AirportRec::code.width) {
            const auto key = shortAirportKey(each.code);
            EXPECT_EQ(std::string_view(key.data(), key.size()), each.key) << '"' << each.code << '"';
        }
    }
    EXPECT_TRUE(airportMatch("ORD ", "KORD"));
    EXPECT_NE(airportKey("ORD"), airportKey("PORD"));
}

}  // namespace
}  // namespace kova::test
