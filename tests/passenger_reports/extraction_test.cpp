#include "reports/passengers/extraction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <string>

#include "reports/passengers/pax_work.h"
#include "tests/rig/console_test.h"

namespace kova::test {
namespace {

/// Thousands of passengers, some of them with codes of odd bytes, on legs of a few passengers each, against
/// a plain map that reads every line's own figures.
TEST(PaxTravels, AddsUpEachPassengerAsAMapOfEveryLineWould) {
    std::map<std::string, PaxTravels::Travel> expected;
    PaxTravels travels;
    std::minstd_rand random(7);
    const auto codeOf = [](unsigned number) {
        std::string code(5, ' ');
        for (char& byte : code) {
            byte = static_cast<char>("\0A9 \xFF"[number % 5]);
            number /= 5;
        }
        return code;
    };

    PaxWorkRec line;
    for (int leg = 0; leg < 3000; ++leg) {
        // A half mile now and then, so that the order of the additions shows in the rounding.
        line.set(PaxWorkRec::distance, static_cast<float>(random() % 4000) / 2);
        line.set(PaxWorkRec::time, leg % 7 == 0 ? "00:00" : " 1:" + std::to_string(10 + random() % 50));
        for (int seat = 0; seat < 1 + leg % 4; ++seat) {
            line.set(PaxWorkRec::passenger, codeOf(random() % 3125));
            travels.add(line);
            PaxTravels::Travel& travel = expected[std::string(line[PaxWorkRec::passenger])];
            travel.distance = std::rint(travel.distance + line.amount(PaxWorkRec::distance));
            travel.minutes += line.minutes();
        }
    }

    const std::map<std::string, PaxTravels::Travel> found = travels.byCode();
    ASSERT_EQ(found.size(), expected.size());
    for (const auto& [code, travel] : expected) {
        ASSERT_TRUE(found.contains(code));
        EXPECT_EQ(found.at(code).distance, travel.distance);
        EXPECT_EQ(found.at(code).minutes, travel.minutes);
    }
    EXPECT_EQ(travels.lineCount(), 3000 / 4 * (1 + 2 + 3 + 4));
}

using CheckedTimes = ConsoleTest;

TEST_F(CheckedTimes, WorksATimeOutOnceAndComplainsOfANonTimeEachTimeItIsMet) {
    kova::CheckedTimes times(console);
    for (int round = 0; round < 2; ++round) {
        const std::optional<ClockTime>& time = times.checked(130);
        ASSERT_TRUE(time);
        EXPECT_EQ(time->text, " 1:30");
        EXPECT_FLOAT_EQ(time->hours, 1.5F);

        console.printLine(statusRow, Clr::Status, "");
        EXPECT_FALSE(times.checked(175)) << "75 minutes";
        EXPECT_THAT(screen.row(statusRow), HasSubstr("175")) << "round " << round;
        EXPECT_EQ(times.checked(130)->text, " 1:30");
    }
}

}  // namespace
}  // namespace kova::test
