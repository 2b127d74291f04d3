/*
 * Checks how trips are built from SCHEDULE.SCH and offered for a new logsheet. plan() writes the
 * file; tripOn() and datesSince() then query ScheduleFile directly, while the last tests go
 * through the selection screen with F5 or a typed date. Today's date in the settings limits what
 * is found, so the planned dates are chosen around it.
 */
#include <random>

#include "flightlog/logsheet/selection/schedule_file.h"
#include "tests/logsheet/selection_test.h"
#include "tests/rig/schedule_entry.h"
#include "toolkit/files/open_file.h"

namespace kova::test {
namespace {

using namespace std::string_view_literals;

// Six characters of year, month and day come first, then eight of date text. The text may have a
// blank or a zero in front, and both forms are used because a trip keeps the text as it was
// planned.
constexpr std::string_view may8 = "900508 5/ 8/90";
constexpr std::string_view may10 = "900510 5/10/90";
constexpr std::string_view may12 = "90051205/12/90";
constexpr std::string_view tomorrow = "900516 5/16/90";

class Schedule : public SelectionTest {
protected:
    void plan(const std::vector<ScheduleEntry>& entries) { data.write("SCHEDULE.SCH", scheduleOf(entries)); }

    // A new ScheduleFile for each call makes sure that the answer comes from the latest plan().
    std::optional<ScheduledTrip> tripOn(NumericDate date) { return ScheduleFile(app, plane).tripOn(date); }

    std::vector<std::string> datesSince(std::optional<NumericDate> first) {
        std::vector<std::string> dates;
        for (const ScheduledDay& day : ScheduleFile(app, plane).daysSince(first, 100)) {
            dates.push_back(day.firstTrip.trip.key().tripDateText);
        }
        return dates;
    }
};

TEST_F(Schedule, ATripIsAChainOfFlightsOfOneAircraftOnOneDay) {
    // Three flights make the trip: KTEB to KBED, KORD and back to KTEB. The entries with MMMM or
    // RRRR are passed over without breaking the chain, and the last flight of the day is left out
    // because it starts at KPBI, not KTEB.
    plan({{may8, "KORDKTEB"},
          {may10, "KORDKPBI", "N200KV"},
          {may10, "MMMMMMMM"},
          ScheduleEntry(may10, "KTEBKBED").with(30, "3").with(76, "ABC   DEFGHI"),
          {may10, "KBEDRRRR"},
          ScheduleEntry(may10, "KBEDKORD").with(30, "9").with(76, "JKLDEFMNOPQR"),
          ScheduleEntry(may10, "KORDKTEB").with(76, "STU"),
          {may10, "KPBIKTEB"},
          {tomorrow, "KTEBKBED"}});
    const Trip trip = tripOn(900510).value().trip;
    ASSERT_EQ(trip.legCount(), 3);
    EXPECT_EQ(trip.leg(2).record.bytes().substr(0, 10), "KBEDKORD\xFF\xFF");
    EXPECT_EQ(trip.leg(1).record[TripLeg::legType], 3);
    // The planned type "9" is not taken over; the leg gets 1 instead.
    EXPECT_EQ(trip.leg(2).record[TripLeg::legType], 1);
    std::string crew;
    for (int slot = 1; slot <= crewSlots; ++slot) crew += trip.header[TripHdr::crewCode(slot)];
    // Crew codes are gathered over the legs in order. The second DEF is skipped, and STU finds all
    // six slots taken.
    EXPECT_EQ(crew, "ABCDEFGHIJKLMNOPQR");

    EXPECT_FALSE(tripOn(900509));
    EXPECT_FALSE(tripOn(900516)) << "it has not been flown yet";

    // Each flight starts where the one before it ended, so only the limit of 20 legs can end this
    // chain.
    plan(std::vector<ScheduleEntry>(25, {may10, "KTEBKTEB"}));
    EXPECT_EQ(tripOn(900510).value().trip.legCount(), 20);
}

TEST_F(Schedule, IsReadThoughTheSchedulingProgramKeepsItToItself) {
    plan({{may10, "KTEBKBED"}});
    // The lock lasts as long as held does, so it must outlive the read. With the file also made
    // read-only, a reader that wanted the lock or write access would fail.
    const auto held = disk.open(Place::Data, "SCHEDULE.SCH", OpenMode::Update);
    ASSERT_TRUE(held->tryLock(sharingByte, Lock::Exclusive));
    std::filesystem::permissions(data.path() / "SCHEDULE.SCH", std::filesystem::perms::owner_read);
    EXPECT_TRUE(tripOn(900510));
}

TEST_F(Schedule, PassengersMoveUpAndBringTheirDetailsForEachLeg) {
    // Byte 187 holds the party code and byte 193 the first passenger, here XXXXX, who is not
    // counted; ADAMS from byte 210 moves up to place 1. After the code come a two-byte department,
    // a purpose letter and the reason. The zero bytes are why the literal needs sv.
    plan({ScheduleEntry(may10, "KTEBKBED").with(187, "CLARK XXXXX").with(210, "ADAMS      \x07\0P12 "sv),
          ScheduleEntry(may10, "KBEDKTEB").with(193, "BAKER").with(482, "ADAMS      \0\0B34 "sv)});
    EXPECT_FALSE(tripOn(900510).value().schedPaxInfo[0][0]) << "unless the company wants the details";

    app.company.rec4Flag = true;
    const ScheduledTrip planned = tripOn(900510).value();
    const Leg& first = planned.trip.leg(1);
    EXPECT_EQ(first.record.paxCount(), 1);
    EXPECT_EQ(first.record[TripLeg::paxCode(1)], "ADAMS");
    EXPECT_EQ(first.record[TripLeg::partyCode], "CLARK");
    EXPECT_EQ(first.extension[TripXLeg::deptTextRecord(1)], 7);
    EXPECT_EQ(planned.schedPaxInfo[0][0].value().purpose, Purpose::Personal);
    EXPECT_EQ(planned.schedPaxInfo[0][0].value().reason, "12");
    EXPECT_FALSE(planned.schedPaxInfo[1][0]);
    // BAKER has no details, so those of ADAMS must stay with the second place on this leg.
    EXPECT_EQ(planned.schedPaxInfo[1][1].value().reason, "34");
}

TEST_F(Schedule, GoesByTheCalendarAcrossTheTurnOfTheCentury) {
    // The entries are in order of their numbers, where 102, which is 2 January 2000, comes before
    // 991231. The results must be in order of the calendar instead.
    plan({{" 102   1/ 2/00", "KTEBKBED"},
          {" 50101 1/ 1/05", "KTEBKBED"},
          {" 50301 3/ 1/05", "KTEBKBED"},
          {may10, "KTEBKBED"},
          {"99123112/31/99", "KTEBKBED"}});
    EXPECT_THAT(datesSince({}), ElementsAre(" 5/10/90"));

    settings.today.date = {2, 1, 2005};
    EXPECT_THAT(datesSince(991201), ElementsAre("12/31/99", " 1/ 2/00", " 1/ 1/05"));
    EXPECT_THAT(datesSince(102), ElementsAre(" 1/ 2/00", " 1/ 1/05"));
    for (const NumericDate date : {102, 50101, 991231}) EXPECT_TRUE(tripOn(date)) << date;
}

TEST_F(Schedule, AGarbledOrUnsortedFileGivesOnlyTripsThatCanBeStored) {
    // The second date has a sound number but unreadable text, so " 5/10/90" has to be made from
    // 900510. The two flights of 5/8 count as one day.
    const std::string sound = scheduleOf(
        {{may12, "KTEBKBED"}, {"900510garbled!", "KTEBKBED"}, {may8, "KTEBKBED"}, {may8, "KBEDKTEB"}});
    data.write("SCHEDULE.SCH", sound + "a torn record");
    EXPECT_THAT(datesSince({}), ElementsAre(" 5/ 8/90", " 5/10/90", "05/12/90"));

    // A fixed seed repeats the same damage in every run. Each hit lands in the first 40 bytes of
    // one of the four 600-byte entries, where the date and the airports are.
    std::mt19937 random(1);
    for (int round = 0; round < 300; ++round) {
        std::string garbled = sound;
        for (int hit = 0; hit < 6; ++hit) {
            garbled[random() % 4 * 600 + random() % 40] = static_cast<char>(random() % 64);
        }
        data.write("SCHEDULE.SCH", garbled);
        // The result does not matter here; the call only has to survive the damaged file.
        tripOn(900508);
        for (const ScheduledDay& day : ScheduleFile(app, plane).daysSince({}, 100)) {
            const Trip& trip = day.firstTrip.trip;
            EXPECT_TRUE(isTripHeader(trip.header.bytes()));
            EXPECT_GE(trip.legCount(), 1);
            for (const Leg& leg : trip.legs()) EXPECT_TRUE(leg.record.isSet());
        }
    }
}

TEST_F(Schedule, F5ListsTheDaysSinceTheLastLogsheetAndLoadsOne) {
    store(900510, "100");
    plan({{may8, "KORDKTEB"},
          {may10, "KTEBKBED"},
          {may12, "KORDKPBI"},
          {may12, "KPBIKTEB"},
          {tomorrow, "KTEBKBED"}});
    choose(LogMode::Add);
    user.presses(Key::F5);
    EXPECT_THAT(screen.row(13), HasSubstr("Schedules From 5/10/90 To  5/15/90"));
    EXPECT_EQ(screen.at(14, 8, 36), "N100KV     5/10/90  KTEB->KBED      ");
    EXPECT_EQ(screen.at(15, 8, 36), "N100KV    05/12/90  KORD->KPBI->KTEB");
    EXPECT_EQ(screen.at(16, 8, 6), "      ");
    // Each round ends by opening the list again, which is why the choice after the loop needs no
    // F5.
    for (const Key leaving : {Key::F1, Key::F10, Key::Esc}) {
        user.presses(Key::Down, leaving);
        EXPECT_EQ(screen.at(9, 41, 8), "        ") << "nothing is loaded";
        user.presses(Key::F5);
    }

    user.presses(Key::Down, Key::Enter);
    EXPECT_EQ(screen.at(9, 41, 8), "05/12/90");
    user.fills("101").presses(Key::F10, "S");
    EXPECT_THAT(storedKeys(), ElementsAre(" 5/10/90  100", "05/12/90  101"));
    // Records are 175 bytes and the first starts at 0, so this is the sixth: the second leg of the
    // new trip.
    EXPECT_EQ(data.read("N100KV.DAT").substr(5 * 175, 8), "KPBIKTEB");
}

TEST_F(Schedule, F5SaysWhenThereIsNothingToRetrieve) {
    store(900510, "100");
    choose(LogMode::Add);
    user.presses(Key::F5);
    EXPECT_EQ(screen.row(24), "No Schedules Are Available From 5/10/90 To 05-15-90");
}

TEST_F(Schedule, IsOfferedForANewLogsheetOfItsDate) {
    plan({{may10, "KORDKPBI"}, {may12, "KPBIKTEB"}});
    choose(LogMode::Add);
    user.presses(Key::F5, Key::Enter, Key::F3).fills("5/12/90", "101");
    EXPECT_THAT(screen.row(21), HasSubstr("Do you want to recall the scheduling data for this logsheet"));
    user.presses("N");
    // KPBI is in both planned trips, so its absence shows that the 5/12 data was not loaded and
    // that the 5/10 data loaded earlier is gone too.
    EXPECT_THAT(screen.text(), Not(HasSubstr("KPBI")));

    user.presses(Key::F10, "Q").fills("", "5/12/90", "101").presses("Y", Key::F10, "S");
    EXPECT_THAT(storedKeys(), ElementsAre(" 5/12/90  101"));
    EXPECT_EQ(data.read("N100KV.DAT").substr(175, 8), "KPBIKTEB");
}

}  // namespace
}  // namespace kova::test
