/*
 * Checks how trips lie in N1.DAT and how two further files keep step with it: the extension file
 * N1X.DAT, record for record, and the charge file N1.PUR, through a number stored in each leg. A
 * trip is a header record followed by its legs, so inserting, removing or rekeying one moves the
 * records behind it. Many tests first damage or shorten a file with garble() or plant(), then
 * check that other trips keep their legs and charges.
 */
#include <random>

#include "tests/books/books_test.h"

namespace kova::test {
namespace {

class TripFile : public BooksTest {
protected:
    // Opens the trip to read it, so the sheet that was current before is replaced.
    double chargeOf(NumericDate date, std::string_view logNumber, int leg = 1) {
        return open(date, logNumber).trip.leg(leg).extension.amount(TripXLeg::charge(1));
    }

    // Overwrites bytes in place, with position counted from 1. Within the file its length stays
    // the same, so the records behind do not shift.
    void garble(std::string_view name, int position, std::string_view bytes) {
        plant(name, data.read(name).replace(position - 1, bytes.size(), bytes));
    }
};

TEST_F(TripFile, KeepsTripsInOrderOfDateKeyAndLogNumberWithBlankNumbersLast) {
    for (const char* number : {"20", "", "9", "100"}) add(shuttle(900514, number, 2));
    add(shuttle(900601, "1"));
    add(shuttle(50101, "1", 3));
    // Dates sort as numbers, so 50101 comes first, and log numbers sort by value, 9 before 20
    // before 100.
    EXPECT_THAT(storedKeys(), ElementsAre(" 50101    1", "900514    9", "900514   20", "900514  100",
                                          "900514     ", "900601    1"));
    // Headers count as records: 4 for the first trip and 3 for each of the next four put the last
    // header at 4 + 12 + 1 = 17.
    EXPECT_EQ(lastTrip(aircraft->tripFile), 17);
}

TEST_F(TripFile, FindsByDateOrByLogNumberAlone) {
    EXPECT_EQ(lastTrip(aircraft->tripFile), std::nullopt);
    add(shuttle(900501, "7"));
    add(shuttle(900514, "8"));
    add(shuttle(900514, "9"));
    const auto search = [&](const TripKey& wanted) {
        return findTrip(aircraft->tripFile, wanted, BlankLogNumber::MatchesAny);
    };
    EXPECT_EQ(search(key(900514, "8")), 3);
    // With a blank log number the last trip of the day is found. The exact search at the end takes
    // the blank literally and finds nothing.
    EXPECT_EQ(search(key(900514, "")), 5);
    EXPECT_EQ(search({.tripLogNo = "    7"}), 1);
    EXPECT_EQ(search(key(900514, "7")), std::nullopt);
    EXPECT_EQ(search(key(900510, "")), std::nullopt);
    EXPECT_EQ(find(900514, ""), std::nullopt);
}

TEST_F(TripFile, ALegWithSlashesInTheRightPlacesIsNoHeader) {
    add(TripBuilder(900501, "1").leg("KTEB", "KPIT", 303).crewGrid("120011311"));
    // Bytes 8 and 11 are where a header has the slashes of its date. This confirms that the crew
    // grid really produces the lookalike before the rest relies on it.
    ASSERT_EQ(join(recordOf("N1.DAT", 175, 2)[8], recordOf("N1.DAT", 175, 2)[11]), "//");
    add(shuttle(900514, "2"));
    EXPECT_EQ(find(900514, "2"), 3);
    remove(900514, "2");
    EXPECT_EQ(lastLogUpdate(), " 5/ 1/90");
    EXPECT_EQ(open(900501, "1").trip.legCount(), 1);
}

TEST_F(TripFile, RefusesATakenKeyAndWritesNothing) {
    add(shuttle(900501, "1"));
    add(shuttle(900514, "2"));
    const Snapshot before = dataFiles(data.path());
    EXPECT_EQ(flogSave(enter(shuttle(900501, "1"))), SaveResult::DuplicateKey);
    EXPECT_EQ(rekeyTrip(open(900514, "2"), key(900501, "1")), SaveResult::DuplicateKey);
    EXPECT_FALSE(sheet->tripChanged());
    EXPECT_EQ(dataFiles(data.path()), before);
    // A trip's own key does not count as taken, and saving under it must reproduce the files byte
    // for byte.
    EXPECT_EQ(rekeyTrip(*sheet, key(900514, "2")), SaveResult::Saved);
    EXPECT_EQ(dataFiles(data.path()), before);
}

TEST_F(TripFile, ChargesStayWithTheirTripWhenExtensionRecordsBeginWithZero) {
    add(shuttle(900514, "2", 1, 250).legCost(CostItem::FuelOil, 0));
    // Confirms the premise: a used extension record can begin with a zero byte, so that byte
    // cannot mark it as empty. The trip added next goes in front and makes this record move.
    ASSERT_EQ(recordOf("N1X.DAT", 168, 2).front(), '\0');
    add(shuttle(900501, "1", 2, 100));
    EXPECT_EQ(chargeOf(900514, "2"), 250);
    remove(900501, "1");
    EXPECT_EQ(chargeOf(900514, "2"), 250);
}

TEST_F(TripFile, ChargesOutliveChargingAndAreNotInherited) {
    add(shuttle(900514, "2", 1, 250));
    sample::setOptions(app, {.chgPax = false});
    add(shuttle(900501, "1"));
    // The new trip takes the first two places. Its extension records must be zeros and not the
    // leftovers of the trip that moved back.
    EXPECT_EQ(mid(data.read("N1X.DAT"), 1, 2 * 168), repeated('\0', 2 * 168));
    rekey(900514, "2", key(900401, "2"));
    EXPECT_EQ(chargeOf(900401, "2"), 250);
}

TEST_F(TripFile, AnExtensionFileMayBeEmptyOrEndEarly) {
    sample::setOptions(app, {.chgPax = false});
    for (const char* number : {"3", "4", "5"}) add(shuttle(900514, number, 2));
    EXPECT_EQ(data.read("N1X.DAT"), "");

    sample::setOptions(app, {.chgPax = true});
    // The extension file now has to grow to places that it never held, and the steps that follow
    // shift and remove records partly beyond its former end.
    add(shuttle(900502, "2", 1, 250));
    add(shuttle(900501, "1", 3, 100));
    remove(900514, "4");
    modify(900501, "1", shuttle(900501, "1", 1, 75));
    EXPECT_EQ(chargeOf(900501, "1"), 75);
    EXPECT_EQ(chargeOf(900502, "2"), 250);
}

TEST_F(TripFile, AHeaderThatCountsTooManyLegsTakesNoOtherTripWithIt) {
    add(shuttle(900501, "1", 2));
    add(shuttle(900514, "2", 1, 250));
    // Byte 20 is the low byte of the header's leg count. With 9 there the first trip would reach
    // into the second, and the second past the end of the file, so the legs really present must
    // decide.
    garble("N1.DAT", 20, "\x09");
    garble("N1.DAT", 3 * 175 + 20, "\x09");
    EXPECT_EQ(open(900501, "1").trip.legCount(), 2);
    EXPECT_EQ(open(900514, "2").trip.legCount(), 1);

    add(shuttle(900510, "3"));
    remove(900501, "1");
    EXPECT_THAT(storedKeys(), ElementsAre("900510    3", "900514    2"));
    EXPECT_EQ(chargeOf(900514, "2"), 250);
}

TEST_F(TripFile, ADamagedLegInTheMiddleIsNotTakenForTheEnd) {
    add(shuttle(900501, "1", 2));
    add(shuttle(900502, "2", 3));
    // Zeroes the first byte of the first trip's first leg. Taking that for the end of the file
    // would put the new trip over the second one; it belongs after 3 + 4 records, at 8.
    garble("N1.DAT", 175 + 1, repeated('\0', 1));
    add(shuttle(900514, "3"));
    EXPECT_EQ(find(900514, "3"), 8);
    EXPECT_EQ(open(900501, "1").trip.legCount(), 2);
}

TEST_F(TripFile, WhateverIsGarbledANewTripIsStoredWholeAndOldOnesCanBeSaved) {
    data.write("JRSTYP2.DAT", leftJustify("CE-500", 70));
    data.write("FISCAL", leftJustify("Q190 1/ 1/90 3/31/90900101900331", 34));
    for (int day = 1; day <= 5; ++day) add(shuttle(900500 + day, "1", 3, 100));
    const Snapshot sound = dataFiles(data.path());

    // A fixed seed gives the same damage in each run, so a round that fails can be repeated.
    std::mt19937 random(5);
    for (int round = 0; round < 60; ++round) {
        leave();
        for (auto [name, bytes] : sound) {
            // Empty files are skipped too, since the remainder by their size would divide by zero.
            const bool spared = name == "COMPANY" || name == "AIRCRAFT.DAT" || bytes.empty();
            for (int hit = 0; !spared && hit < round * 4; ++hit) {
                bytes[random() % bytes.size()] = static_cast<char>(random());
            }
            if (!spared && random() % 4 == 0) bytes.resize(random() % bytes.size());
            data.write(name, bytes);
        }
        restart();
        choose("N1");
        if (const std::optional<int> last = lastTrip(aircraft->tripFile)) {
            // Opened by record number and not by key, because the key itself may be garbled.
            sheet.emplace(app, *aircraft, LogMode::Modify, readTrip(*aircraft, *last), last);
            EXPECT_EQ(round % 2 == 0 ? flogSave(*sheet) : deleteTrip(*sheet), SaveResult::Saved);
        }
        add(shuttle(900503, "77", 2, 42));
        EXPECT_EQ(chargeOf(900503, "77", 2), 42) << "round " << round;
    }
}

using ChargeFile = TripFile;

TEST_F(ChargeFile, LegsKeepTheRecordsThatTheFileHoldsAndGetNewOnesOtherwise) {
    add(shuttle(900501, "1", 7));
    add(shuttle(900514, "2", 3));
    plant("N1.PUR", mid(data.read("N1.PUR"), 1, 7 * 544));
    // Two legs now claim charge record 5, and the third still has number 10, past the seven
    // records left in the file.
    garble("N1.DAT", 9 * 175 + 170, "\x05");
    garble("N1.DAT", 10 * 175 + 170, "\x05");

    open(900514, "2");
    EXPECT_EQ(sheet->chargeWork.get(1), recordOf("N1.PUR", 544, 5));
    EXPECT_EQ(sheet->chargeWork.get(3), blanks(544));
    ASSERT_EQ(flogSave(*sheet), SaveResult::Saved);
    const auto numberIn = [&](int record) { return int16At(recordOf("N1.DAT", 175, record), 170); };
    // The first leg to claim record 5 keeps it. The second claimant and the leg without a record
    // get the next free numbers, 8 and 9.
    EXPECT_THAT((std::array{numberIn(10), numberIn(11), numberIn(12)}), ElementsAre(5, 8, 9));
}

TEST_F(ChargeFile, RecordsTakeTheNewKeyAndLegNumber) {
    add(shuttle(900514, "2", 2));
    open(900514, "2").legDelete(1);
    ASSERT_EQ(rekeyTrip(*sheet, key(50101, "33")), SaveResult::Saved);
    // The former second leg is now leg 1, so its record must show that number along with the new
    // date and log number.
    EXPECT_EQ(mid(data.read("N1.PUR"), 1, 62),
              "N1      50101    33 1FS    1000        BN  ADAMSSALES         ");
}

TEST_F(ChargeFile, NeverGivesOutTheNumberThatTwoBlanksRead) {
    plant("N1.PUR", repeated('x', 8222 * 544));
    add(shuttle(900501, "1", 2));
    EXPECT_EQ(int16At(recordOf("N1.DAT", 175, 2), 170), 8223);
    // Two blanks read as a two-byte integer are 0x2020, or 8224. That number is skipped, so a
    // blank field can be told from a real one.
    EXPECT_EQ(int16At(recordOf("N1.DAT", 175, 3), 170), 8225);

    garble("N1.DAT", 175 + 170, "  ");
    ASSERT_EQ(flogSave(open(900501, "1")), SaveResult::Saved);
    // The file has a record 8224 by now, yet the blanks must not lead to it; the leg gets a new
    // number.
    EXPECT_EQ(int16At(recordOf("N1.DAT", 175, 2), 170), 8226);
}

TEST_F(ChargeFile, RefusesTheSaveWhenItIsFull) {
    // One number is left, since the leg's two-byte field ends at 32767. Two legs need two, so the
    // save has to be refused before anything is written.
    plant("N1.PUR", repeated('x', 32766 * 544));
    SaveResult result{};
    start([&] { result = flogSave(enter(shuttle(900501, "1", 2))); });
    EXPECT_THAT(screen.row(24), StartsWith("Charge file N1.PUR is full...This trip has NOT been saved!"));
    user.presses(Key::Enter);
    EXPECT_EQ(result, SaveResult::Failed);
    EXPECT_EQ(data.read("N1.DAT"), "");

    // The refused sheet is still usable, and with one leg fewer the last number is enough.
    sheet->legDelete(2);
    EXPECT_EQ(flogSave(*sheet), SaveResult::Saved);
    EXPECT_EQ(int16At(recordOf("N1.DAT", 175, 2), 170), 32767);
}

}  // namespace
}  // namespace kova::test
