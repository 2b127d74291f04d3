/*
 * Covers two kinds of typed time: times of day, which may carry AM or PM and report why an entry
 * is refused, and durations in hours and minutes, which may exceed a day and come back empty when
 * negative.
 */
#include "toolkit/values/times.h"

#include <gtest/gtest.h>

namespace kova {
namespace {

TEST(Times, ReadsTimesOfDay) {
    // A bare 8 means eight minutes, but 8P is eight in the evening. After a point come fractions
    // of an hour, so 8.05 is 8:03, and 23.999 rounds up to 24:00, which is refused when typed.
    const std::pair<const char*, const char*> cases[] = {
        {"830", " 8:30"}, {"8:30", " 8:30"}, {"8.5", " 8:30"},   {"8.05", " 8:03"},    {"8", " 0:08"},
        {"8P", "20:00"},  {"12A", " 0:00"},  {"1215P", "12:15"}, {"8:15 PM", "20:15"}, {"23.999", "24:00"},
    };
    for (const auto& [typed, text] : cases) EXPECT_EQ(timeStr(typed).time.text, text) << typed;
    EXPECT_EQ(timeStr("0830").time.hours, 8.5F);
}

TEST(Times, RefusesWhatIsNoTimeOfDay) {
    for (const char* typed : {"24:00", "8:60", "860", "99999999999999"}) {
        EXPECT_EQ(timeStr(typed).fault, TimeFault::InvalidTime) << typed;
    }
    for (const char* typed : {"8;30", "8:3.0", "-1"}) {
        EXPECT_EQ(timeStr(typed).fault, TimeFault::InvalidCharacter) << typed;
    }
}

TEST(Times, RoundsHoursToTheMinute) {
    EXPECT_EQ(timeDec(-1.5F).text, "22:30");
    EXPECT_EQ(timeDec(8.999F).hours, 9);
    EXPECT_EQ(timeSing(1.99999F).text, "2:00");
    EXPECT_EQ(timeSing(1.99999F).minutes, 120);
    EXPECT_EQ(timeLong(225).tenths, "3.7");
    EXPECT_EQ(timeLong(225).hours, 3.75);
    EXPECT_EQ(timeLong(-30).text, "-0:30");
}

TEST(Times, ReadsDurations) {
    // Without a colon or point the last two digits are minutes. addTime carries them into hours,
    // 95 becoming 1:35, while addLTime keeps 0:95; both count 95 minutes.
    const struct {
        const char* typed;
        const char* text;
        const char* longText;
        int minutes;
    } cases[] = {
        {"1:5    ", "   1:05", "   1:05", 65},  {"95     ", "   1:35", "   0:95", 95},
        {"1:75   ", "   2:15", "   1:75", 135}, {"1.7    ", "   1:42", "   1:42", 102},
        {"1:     ", "   1:00", "   1:00", 60},  {"       ", "   0:00", "   0:00", 0},
        {"12345", "123:45", "123:45", 7425},
    };
    for (const auto& [typed, text, longText, minutes] : cases) {
        EXPECT_EQ(addTime(typed).value().text, text);
        EXPECT_EQ(addTime(typed).value().minutes, minutes);
        EXPECT_DOUBLE_EQ(addTime(typed).value().hours, minutes / 60.0);
        EXPECT_EQ(addLTime(typed).value().text, longText);
        EXPECT_EQ(addLTime(typed).value().minutes, minutes);
    }
    for (const char* typed : {"-1", "-.5", "-0:30"}) EXPECT_FALSE(addTime(typed) || addLTime(typed)) << typed;
}

TEST(Times, OnlyALongDurationIsRounded) {
    // 0.03 of an hour is 1.8 minutes, which addTime cuts to 1 and addLTime rounds to 2.
    EXPECT_EQ(addTime("1.03").value().minutes, 61);
    EXPECT_EQ(addLTime("1.03").value().minutes, 62);
    EXPECT_EQ(addLTime("1:05").value().hours, 1.08);
}

}  // namespace
}  // namespace kova
