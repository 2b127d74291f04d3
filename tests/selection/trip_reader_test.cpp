/*
 * Writes trip files byte by byte, or lets TripKeep save them, and checks what TripReader makes of
 * them. A file is a row of records of one length, a header followed by its legs; next() moves to
 * the next trip in the range, after which header(), legs() and the extension and charge records
 * belong to that trip. The tests cover the order of dates, damaged and missing files, and a file
 * that another station changes during the reading.
 */
#include "reports/common/trip_reader.h"

#include "reports/common/reported_leg.h"
#include "tests/rig/report_test.h"
#include "tests/rig/snapshot.h"

namespace kova::test {
namespace {

// legs is what the header claims. The tests for damaged files let it differ from the legs that
// follow.
std::string header(std::string_view key, int legs) {
    auto record = recordOf<TripHdr>(join(key, " 1/ 1/90"));
    record.set(TripHdr::legs, legs);
    return std::string(record.bytes());
}

std::string leg(std::string_view from) {
    return leftJustify(from, tripRecordLength);
}

// A record of zero bytes, as a gap between the records in use.
const std::string unused(tripRecordLength, '\0');

class TripReading : public ReportTest {
protected:
    /// The trips in a range, as "900101:AB 900102:C".
    std::string read(std::string_view first, std::string_view last) {
        std::string found;
        for (TripReader trip(files, aircraft, range(first, last)); trip.next();) {
            found += join(' ', trip.header()[TripHdr::dateKey], ':');
            for (const TripLeg& each : trip.legs()) found += trim(each[TripLeg::from]);
        }
        return trim(found);
    }

    static DateRange range(std::string_view first, std::string_view last) {
        return {{.rangeKey = std::string(first)}, {.rangeKey = std::string(last)}};
    }

    AircraftRec aircraft = recordOf<AircraftRec>("N1");
};

TEST_F(TripReading, GivesTheTripsOfTheRangeWithBothItsEnds) {
    // Keys of the year 2000 have no leading zeros: 105 is 5 January and 1005 is 5 October. The
    // trips are stored out of date order on purpose.
    data.write("N1.DAT", header(" 1005 ", 0) + header(" 105  ", 1) + leg("A") + header("900101", 2) +
                             leg("B") + leg("C") + header("900101", 0) + header("991231", 1) + leg("D"));
    EXPECT_EQ(read("900101", "900101"), "900101:BC 900101:");
    EXPECT_EQ(read("900102", "991231"), "991231:D");
    EXPECT_EQ(read("900102", "991230"), "");
    // The range runs across the turn of the century, so 105 must count as later than 991231. The
    // key comes back right-justified, which explains the run of blanks in the expected text.
    EXPECT_EQ(read("991201", " 131  "), "991231:D    105:A");
    EXPECT_EQ(read(" 101  ", " 1231 "), "105:A   1005:");
}

TEST_F(TripReading, IsInNobodysWayAndKeepsToTheMomentAtWhichItBegan) {
    data.write("N1.DAT", header("900102", 1) + leg("B"));
    Colleague other(data.path());
    RecordFile held = other.station.files.opener("N1.DAT", tripRecordLength, Sharing::Unshared);
    TripReader trip(files, aircraft, range("900101", "900131"));
    // The other station holds the file unshared and puts a trip of two records in front. The
    // reader made before that must still find 900102 with its leg B, and not the new trip that now
    // stands in its place.
    held.replaceAll(header("900101", 1) + leg("A") + held.contents());

    EXPECT_EQ(read("900101", "900131"), "900101:A 900102:B");
    // Opening another file on the same station must not disturb the reader that is under way.
    files.opener("OTHER.DAT", 1, Sharing::Always);
    ASSERT_TRUE(trip.next());
    EXPECT_EQ(trip.legs().front()[TripLeg::from], "B   ");
    EXPECT_FALSE(trip.next());
}

TEST_F(TripReading, MakesWhatItCanOfADamagedFile) {
    const std::string first = header("900101", 2);
    const std::string second = header("900102", 1) + leg("Z");
    // A header ends the trip before it even if legs are short, and a leg that is cut off is
    // dropped. Legs without a header, or beyond the number claimed, are passed over. One unused
    // record is skipped, but two in a row end the file, so 900102 is not found. A count of 21 or
    // -5 is out of range and gives no legs. In the last case the trips outside the range are left
    // out and the others come in date order, not in file order.
    const std::pair<std::string, std::string_view> cases[] = {
        {first + leg("A") + second, "900101:A 900102:Z"},
        {first + leg("A") + leg("B").substr(0, 100), "900101:A"},
        {leg("X") + first + leg("A") + leg("B") + leg("X") + second, "900101:AB 900102:Z"},
        {first + leg("A") + unused + leg("B") + unused + second, "900101:AB 900102:Z"},
        {first + leg("A") + unused + unused + second, "900101:A"},
        {header("900101", 21) + leg("A") + header("900101", -5) + second, "900101: 900101: 900102:Z"},
        {header("950101", 1) + leg("X") + second + header("800101", 0) + first, "900101: 900102:Z"},
    };
    for (const auto& [bytes, expected] : cases) {
        data.write("N1.DAT", bytes);
        EXPECT_EQ(read("900101", "901231"), expected);
    }
}

// The greatest number of legs, with no header after them: the end of the file must not cost the
// last leg.
TEST_F(TripReading, TakesAll20LegsOfTheLastTrip) {
    std::string bytes = header("900101", maxLegs);
    for (int number = 1; number <= maxLegs; ++number) bytes += leg("L");
    data.write("N1.DAT", bytes);
    EXPECT_EQ(read("900101", "900101"), "900101:" + repeated('L', maxLegs));
}

TEST_F(TripReading, FindsWhatTheSaveHasStoredBesideALeg) {
    keepBooks([](TripKeep& books) {
        sample::setOptions(books, {.chgPax = true});
        sample::addAircraft(books, {.registration = "N1"});
        sample::addPassenger(books, {"ADAMS", "ADAMS, JUNE", "SALES"});
        // This earlier trip comes first in the files, so the reader has to find the records of the
        // second trip and cannot just take the first ones.
        sample::TripBuilder(900101, "1").leg("KTEB", "KBED", 160).save(books, "N1");
        sample::TripBuilder(900201, "2")
            .leg("KTEB", "KBED", 160)
            .leg("KBED", "KTEB", 160)
            .passenger({.code = "ADAMS", .reason = "07", .charge = 412.5})
            .save(books, "N1");
    });
    TripReader trip(files, aircraft, range("900201", "900228"));
    ASSERT_TRUE(trip.next());
    // extension counts legs from 1 and legs() from 0, so extension(2) and legs()[1] are the same
    // leg, the one with the passenger.
    EXPECT_EQ(trip.extension(2).amount(TripXLeg::charge(1)), 412.5);
    ChgRec charges;
    ASSERT_TRUE(trip.readChargeRecord(trip.legs()[1], charges));
    EXPECT_EQ(charges[ChgRec::reason(1)], "07");
    // Read into a record that holds something else: it takes all of what is on file.
    ChgRec reused = recordOf<ChgRec>(std::string(ChgRec::length, 'x'));
    ASSERT_TRUE(trip.readChargeRecord(trip.legs()[1], reused));
    EXPECT_TRUE(reused == charges);
}

TEST_F(TripReading, GivesOnlyTheDepartmentTextsThatAreOnFile) {
    data.write("N1D.DAT", "LEGAL         " + std::string(DeptText::length, '\0'));
    TripXLeg extension;
    // Slot 1 points to the text, slot 2 to a record of zero bytes and slot 3 past the end of the
    // file. Slot 4 points nowhere. The last three have no text.
    for (const int slot : {1, 2, 3}) extension.set(TripXLeg::deptTextRecord(slot), slot);
    const TripReader trip(files, aircraft, range("900101", "900101"));
    EXPECT_EQ(trip.deptText(extension, 1), "LEGAL         ");
    for (const int slot : {2, 3, 4}) EXPECT_EQ(trip.deptText(extension, slot), std::nullopt);
}

// A slot names somebody when its code sorts after blanks, byte by byte as unsigned: so a control character in
// front of a code is nobody, and a letter above 127 is somebody.
TEST_F(TripReading, TakesASlotForAPassengerWhenItsCodeSortsAfterBlanks) {
    // The first byte that is not a blank decides: the last code is nobody because \x1F comes
    // before the exclamation mark. The code with a zero byte needs its length given, or it would
    // end at that byte.
    const std::string_view codes[] = {"     ",    "A    ",    "    A",  "\x01    ",
                                      "\x80    ", "  \xFF  ", " \t   ", std::string_view("\0ABCD", 5),
                                      "   \x1F!"};
    static_assert(std::size(codes) <= paxSlots);
    auto named = recordOf<TripLeg>(leg("A"));
    for (int slot = 1; slot <= std::ssize(codes); ++slot) named.set(TripLeg::paxCode(slot), codes[slot - 1]);
    data.write("N1.DAT", join(header("900101", 1), named.bytes()));

    TripReader trip(files, aircraft, range("900101", "900101"));
    ASSERT_TRUE(trip.next());
    const ReportedLeg reported(trip, 1);
    std::string found;
    for (int slot = 1; slot <= std::ssize(codes); ++slot) found += reported.hasPassenger(slot) ? 'Y' : '-';
    EXPECT_EQ(found, "-YY-YY---");
}

TEST_F(TripReading, CreatesNoFileAndTakesAMissingOneAsBlank) {
    auto marked = recordOf<TripHdr>(header("900101", 1));
    // The header and the leg both refer to further records whose files do not exist. The reader
    // answers with blank records or false, and the snapshot shows that it has not created the
    // files by looking.
    marked.set(TripHdr::extensionMark, 'X');
    auto charged = recordOf<TripLeg>(leg("A"));
    charged.set(TripLeg::chargeRecord, 3);
    data.write("N1.DAT", join(marked.bytes(), charged.bytes()));
    const Snapshot before = dataFiles(data.path());

    TripReader trip(files, aircraft, range("900101", "900101"));
    ASSERT_TRUE(trip.next());
    EXPECT_TRUE(trip.extension() == TripXHdr() && trip.extension(1) == TripXLeg());
    ChgRec untouched;
    EXPECT_FALSE(trip.readChargeRecord(charged, untouched));
    EXPECT_TRUE(untouched == ChgRec());
    EXPECT_FALSE(TripReader(files, recordOf<AircraftRec>("N2"), range("900101", "900101")).next());
    EXPECT_EQ(dataFiles(data.path()), before);
}

}  // namespace
}  // namespace kova::test
