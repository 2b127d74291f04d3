/*
 * Drives the aircraft screen with typed keys and compares what it shows with what reaches
 * AIRCRAFT.DAT. A test puts records on file through have(), opens the screen and works on two
 * pages, one for the aircraft and one for its times; F1 leads from the first to the second and
 * then saves, while F10 gives up. first() reads record 1 anew, so the checks see what was stored
 * and not what was typed. The last tests call registrationFault() directly, because a registration
 * also names files and must not clash with those of others.
 */
#include "flightlog/databases/own_files.h"
#include "tests/databases/database_test.h"

namespace kova::test {
namespace {

using R = AircraftRec;

class AircraftScreen : public DatabaseTest {
protected:
    /// With 100:05 on the airframe and 40 landings.
    void have(std::string_view registration, std::string_view hobbs = "N") {
        R aircraft;
        aircraft.set(R::registration, registration);
        aircraft.set(R::hobbs, hobbs);
        // Times are kept in minutes, so 100:05 is 100 * 60 + 5 = 6005; total 2 is a plain count.
        aircraft.set(R::total(1), 6005);
        aircraft.set(R::total(2), 40);
        aircraft.set(R::lastLogUpdate, " 4/ 1/90");
        app.aircraft.add(aircraft.bytes());
    }

    R first() { return app.aircraft.get<R>(1); }
    std::string shown(int row) const { return valueAt(row, 63, 15); }
};

TEST_F(AircraftScreen, AddsAnAircraftWithItsTimes) {
    open(acftDb);
    user.presses(Key::F3).fills("n100kv", "citation v", "c560", "8", "9400", "15200", "15900", "5800", "1200",
                                "425", "1900", "4", "430", "n", "l", "f", "s", "r");
    user.presses(Key::F1);
    EXPECT_EQ(shown(5), "N100KV");
    // F3 steps back a page and the totals typed so far are kept, so F1 is then needed twice, to go
    // on and to save.
    user.fills("1234:00", "900", "1234", "7").presses(Key::F3);
    EXPECT_EQ(shown(6), "CITATION V");
    user.presses(Key::F1, Key::F1);

    EXPECT_EQ(stored("AIRCRAFT.DAT", 1, 91),
              "N100KV  CITATION V     C560     8  9400 15200 15900  5800  1200   425  1900 4 4:30NLFS    R");
    // 1234:00 is 1234 * 60 = 74040 minutes, whereas 1234 without a colon is read as 12:34, which
    // is 754.
    EXPECT_EQ(first()[R::total(1)], 74'040);
    EXPECT_EQ(first()[R::total(2)], 900);
    EXPECT_EQ(first()[R::total(3)], 754) << "a plain number is hours and minutes";
    EXPECT_EQ(first()[R::total(10)], 0);
    EXPECT_EQ(stored("AIRCRAFT.DAT", 132, 16), "        05-15-90");
    // Nine bytes are asked for and one comes back, so the record ends at byte 200.
    EXPECT_EQ(stored("AIRCRAFT.DAT", 200, 9), "\xFF");

    EXPECT_THAT(screen.row(25), HasSubstr("F6=Aircraft Times"));
    user.presses(Key::F6);
    EXPECT_EQ(shown(8), "1234:00");
    EXPECT_EQ(shown(21), "05-15-90");
    beeps();
    user.presses(Key::F3, Key::Enter);
    EXPECT_EQ(beeps(), 2);
    user.presses(Key::F6, Key::F4, "y", Key::F10);
    EXPECT_EQ(app.aircraft.count(), 0);
    EXPECT_TRUE(finished());
}

TEST_F(AircraftScreen, TimesFollowTheHobbsFlagJustTypedAndKeepTheirMinutes) {
    have("N1");
    open(acftDb);
    user.presses(Key::F5);
    // Thirteen fields come before the hobbs flag, the fourteenth value that the first test fills
    // in.
    skip(13);
    user.fills("y").presses(Key::F1);
    EXPECT_EQ(shown(8), "100.0");
    // An empty string passes over a field and leaves its value alone, so -5 lands in total 3.
    user.fills("", "", "-5");
    expectRefused(25, "A total must be from 0 to 9999999", {11, 63});
    user.fills("1234", "", "2.5").presses(Key::F1);

    // The screen showed 100.0 for 100:05. Storing that text again would give 6000, so a field that
    // was passed over must keep its minutes.
    EXPECT_EQ(first()[R::total(1)], 6005);
    EXPECT_EQ(first()[R::total(3)], 74'040);
    EXPECT_EQ(first()[R::total(5)], 150);
    EXPECT_EQ(first()[R::lastLogUpdate], " 4/ 1/90");
}

TEST_F(AircraftScreen, TakesAPlainTimeOfAnyLengthAsHoursAndMinutes) {
    have("N1");
    open(acftDb);
    user.presses(Key::F6, Key::F5).fills("10000000").presses(Key::F1);
    // The last two digits are the minutes however many come before them: 100000:00 is 6,000,000
    // minutes.
    EXPECT_EQ(first()[R::total(1)], 6'000'000);
    EXPECT_EQ(shown(8), "100000:00");
}

TEST_F(AircraftScreen, ARevisionKeepsWhatALogsheetHasAddedMeanwhile) {
    have("N1");
    open(acftDb);
    user.presses(Key::F6, Key::F5).fills("", "55");
    // Plays another station that books a flight while the revision is open. Total 1 was passed
    // over and must come from the file, total 2 was typed and must win.
    R flown = first();
    flown.set(R::total(1), 6100);
    flown.set(R::lastLogUpdate, " 5/14/90");
    app.aircraft.rewrite(1, flown.bytes());
    user.presses(Key::F1);

    EXPECT_EQ(first()[R::total(1)], 6100);
    EXPECT_EQ(first()[R::total(2)], 55);
    EXPECT_EQ(first()[R::lastLogUpdate], " 5/14/90");
    EXPECT_EQ(shown(8), "101:40");
}

TEST_F(AircraftScreen, RefusesBadEntriesAndF10ChangesNothing) {
    have("N12");
    const Snapshot before = snapshot();
    open(acftDb);
    user.presses(Key::F3, Key::F1);
    expectRefused(24, "Blank REGISTRATION Entries Are Not Allowed", {5, 63});
    user.fills(" n12");
    expectRefused(25, "This REGISTRATION Already Exists.  Press a key and enter Another.", {5, 63});
    user.fills("n12a");
    expectRefused(25, "Its file N12A.DAT would be a file of aircraft N12.", {5, 63});
    user.fills("n13", "", "", "19");
    expectRefused(25, "You may not specify more than 18 passengers...Press Any Key", {8, 63});
    user.fills("18");
    // The fields stand one to a row from row 5. Passengers are the fourth, on row 8, so twelve
    // more steps from the fifth lead to the seventeenth, on row 21.
    skip(12);
    user.fills("c");
    EXPECT_THAT(screen.row(24), StartsWith("Client Charges NOT ALLOWED"));
    user.presses(Key::Space, Key::F2, Key::Enter);
    EXPECT_EQ(shown(21), "A");
    user.fills("q");
    expectRefused(25, "You may only enter T, R, Z or a Number.", {22, 63});
    user.presses(Key::F1, "5", Key::F10);

    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(shown(5), "N12");
}

TEST_F(AircraftScreen, AsksBeforeANewRegistrationLeavesLogsheetsBehind) {
    have("N1");
    data.write("N1.CFT", "saved");
    data.write("N1.DAT", "trips");
    open(acftDb);
    user.presses(Key::F5).fills("n2");
    EXPECT_THAT(screen.row(21), HasSubstr("The logsheets stay filed under N1."));
    // Declining puts the old registration back into the field; after "y" the aircraft is renamed
    // but N1.DAT keeps its name.
    user.types("n");
    EXPECT_EQ(shown(5), "N1");
    user.fills("n2").presses("y", Key::F1, Key::F1);

    EXPECT_EQ(first()[R::registration], "N2      ");
    EXPECT_EQ(data.read("N1.DAT"), "trips");
}

TEST_F(AircraftScreen, NoRegistrationNamesSomebodyElsesFile) {
    for (const char* registration : {"N12", "N34X", "ABCDEFG", "XYTYP2"}) have(registration);
    data.write("N56.CFT", "of a deleted aircraft");
    data.write("N78D.CFT", "of another");
    // A null fault means that the registration is allowed. `former` is the aircraft's present
    // registration, which is why N12A is free to N12 itself but was refused to a new aircraft
    // above.
    const struct {
        const char* registration;
        const char* former;
        const char* fault;
    } cases[] = {
        {"../X", "", "are refused"},    {"N 1", "", "are refused"},
        {"N1.5", "", "are refused"},    {"CREW", "", "CREW.DAT"},
        {"SIFL", "", "SIFL.DAT"},       {"REASONC", "", "REASONCD.DAT"},
        {"ABTYP2", "", "system's own"}, {"N12D", "", "aircraft N12."},
        {"N34", "", "aircraft N34X."},  {"ABCDEFGA", "", "ABCDEFGA.DAT"},
        {"N56A", "", "aircraft N56."},  {"N78", "", "aircraft N78D."},
        {"N12B", "", nullptr},          {"N12A", "N12     ", nullptr},
        {"N56", "", nullptr},           {"G-ABCD", "", nullptr},
        {"ABCDTYP2", "", nullptr},      {"N12X", "", "aircraft N12."},
        {"N12", "N12     ", nullptr},
    };
    for (const auto& [registration, former, fault] : cases) {
        SCOPED_TRACE(registration);
        const std::optional<std::string> found = registrationFault(app, registration, former);
        if (fault == nullptr) {
            EXPECT_EQ(found, std::nullopt);
        } else {
            // When no fault is found the empty text fails the match, so the test goes on to the
            // next case.
            EXPECT_THAT(found.value_or(""), HasSubstr(fault));
        }
    }
    // The clash is looked for from the crew side too: the types of member XY would be kept in
    // XYTYP2.DAT.
    EXPECT_THAT(crewCodeFault(app, "XY ").value_or(""), HasSubstr("aircraft XYTYP2"));
}

TEST_F(AircraftScreen, ARegistrationIsRefusedForExactlyTheCharactersThatItsMessageNames) {
    const std::string_view named = R"("*+,./:;<=>?[\]|)";
    EXPECT_EQ(registrationFault(app, "N 1", ""),
              join("Registrations name files: blanks and ", named, " are refused.  Press a key."));
    EXPECT_EQ(registrationFault(app, "N1$(X)", ""), std::nullopt);
    // Goes through the printable ASCII characters, each between two letters so that trimming
    // cannot hide a blank.
    for (char character = ' '; character <= '~'; ++character) {
        const std::string registration{'Q', character, 'Q'};
        SCOPED_TRACE(registration);
        const bool refused = character == ' ' || contains(named, character);
        EXPECT_EQ(registrationFault(app, registration, "").has_value(), refused);
    }
}

}  // namespace
}  // namespace kova::test
