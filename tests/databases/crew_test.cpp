/*
 * Tests the crew screen, which spreads a member over three pages, the last of them listing
 * aircraft types with hours. The member is a record in CREW.DAT, indexed by CREW.IDX in the order
 * of names, while the types are rows in a file named after the crew code, such as ABCTYP2.DAT. A
 * new code therefore has to move that file, and a deletion has to remove it. The fixture files one
 * member, ABC, with the types JET and PROP, and most tests compare whole files after the last F1.
 */
#include "flightlog/databases/crew_hooks.h"
#include "tests/databases/database_test.h"
#include "toolkit/values/numbers.h"

namespace kova::test {
namespace {

// Builds a row of a types file: 8 + 8 + 8 + 8 + 38 = 70 bytes. The description is the second
// argument but comes last in the row, and hours left out become blanks.
std::string typeRow(std::string_view code, std::string_view description, std::string_view instrument = "",
                    std::string_view command = "", std::string_view total = "") {
    return join(leftJustify(code, 8), rightJustify(instrument, 8), rightJustify(command, 8),
                rightJustify(total, 8), leftJustify(description, 38));
}

const std::string jet = typeRow("JET", "LIGHT JET", "1:00", "2:00", "3:00");
const std::string prop = typeRow("PROP", "TURBOPROP", "4:00", "5:00", "6:00");

class CrewScreen : public DatabaseTest {
protected:
    CrewScreen() {
        const auto type = [](std::string_view code, std::string_view description) {
            return join(leftJustify(code, 8), leftJustify(code, 8), leftJustify(description, 84));
        };
        // JET is there twice with different descriptions, so a code alone does not tell which
        // entry was picked.
        data.write("ATYPES.DAT",
                   type("JET", "LIGHT JET") + type("JET", "STRETCHED JET") + type("PROP", "TURBOPROP"));
        auto member = recordOf<CrewRec>("ABCCARTER");
        member.set(CrewRec::lastFlight, " 4/ 1/90");
        app.crew.add(member.bytes());
        data.write("ABCTYP2.DAT", jet + prop);
    }

    std::string listed(int row) const { return valueAt(row, 4, 40); }
};

TEST_F(CrewScreen, AddsAMemberOverThreePagesWithTypesOfTheirOwn) {
    // A types file left under a code that no member has yet. The new member must start with an
    // empty list and replace this file when saved.
    data.write("DEFTYP2.DAT", prop);
    open(crewDb);
    user.presses(Key::F7);
    EXPECT_EQ(listed(18), "PROP      TURBOPROP");
    user.presses(Key::F6, Key::F3)
        .fills("def", "baker", "captain", "y", "1 main st", "dover", "de", "19901", "555-0100", "120:30");
    user.presses(Key::F1).fills("e17", "3/1/85").presses(Key::End).fills("no nights").presses(Key::F1);
    EXPECT_EQ(listed(17), "");
    // 130 becomes 1:30 and 2.5 becomes 2:30. On the next row F2 opens the table of types, where
    // Down moves from the first JET to the second.
    user.fills("prop", "130", "2.5").presses("10:00", Key::Down, Key::F2, Key::Down, Key::Enter);
    EXPECT_EQ(listed(18), "JET       STRETCHED JET");
    user.presses(Key::Down, Key::F3, Key::F3);
    EXPECT_EQ(screen.at(4, 41, 5), "BAKER");
    user.presses(Key::F1, Key::F1, Key::F1);

    EXPECT_EQ(stored("CREW.DAT", 1, 116),
              "DEFBAKER                    CAPTAIN        Y1 MAIN ST           DOVER               DE"
              "19901     555-0100      120:30");
    EXPECT_EQ(stored("CREW.DAT", 251, 20), "E17          3/ 1/85");
    EXPECT_EQ(stored("CREW.DAT", 536, 9), "NO NIGHTS");
    // BAKER sorts before CARTER, so the new member comes first in the index and, as checked above,
    // in CREW.DAT.
    EXPECT_EQ(data.read("CREW.IDX"), "DEFABC");
    EXPECT_EQ(data.read("DEFTYP2.DAT"),
              typeRow("PROP", "TURBOPROP", "1:30", "2:30", "10:00") + typeRow("JET", "STRETCHED JET"));
    EXPECT_EQ(data.read("ABCTYP2.DAT"), jet + prop);
}

TEST_F(CrewScreen, SavesAMemberWithoutTypesAndRefusesBadCodes) {
    open(crewDb);
    user.presses(Key::F3, Key::F1);
    expectRefused(24, "Blank CREWMEMBER ID Entries Are Not Allowed", {3, 41});
    user.fills("abc");
    expectRefused(25, "This CREWMEMBER ID Already Exists.", {3, 41});
    user.fills("a/b");
    expectRefused(25, "Crew codes name files", {3, 41});
    user.fills("z", "zane").presses(Key::F1, Key::F1, Key::Down);
    expectRefused(24, "Blank Entries Not Allowed", {17, 4});
    user.presses("nope", Key::Down);
    expectRefused(25, "Cannot find NOPE", {17, 4});
    // The unknown type just refused does not prevent saving; the member is stored without types.
    user.presses(Key::F1);

    EXPECT_EQ(data.read("CREW.IDX"), "ABCZ  ");
    EXPECT_EQ(data.read("ZTYP2.DAT"), "");
}

TEST_F(CrewScreen, TypesFollowARevisedCodeAndGoWithTheMember) {
    open(crewDb);
    user.presses(Key::F5).fills("xy").presses(Key::End, Key::ShiftTab).fills("1/1/89");
    user.presses(Key::F1, Key::F1, Key::F1);
    EXPECT_EQ(data.read("XYTYP2.DAT"), jet + prop);
    EXPECT_FALSE(data.has("ABCTYP2.DAT"));
    // These bytes hold the last flight set by the fixture, which the date typed above must not
    // change.
    EXPECT_EQ(stored("CREW.DAT", 229, 8), " 4/ 1/90");

    user.presses(Key::F4, "y");
    EXPECT_EQ(app.crew.count(), 0);
    EXPECT_FALSE(data.has("XYTYP2.DAT"));
}

TEST_F(CrewScreen, ARowTakesTheTypeTypedOverItsCodeAndKeepsOneThatHasLeftTheTable) {
    data.write("ABCTYP2.DAT", jet + typeRow("OLD", "NOT IN THE TABLE"));
    open(crewDb);
    user.presses(Key::F5, Key::F1, Key::F1).fills("prop");
    EXPECT_EQ(listed(17), "PROP      TURBOPROP");
    user.presses(Key::Down, Key::Enter, Key::F1);
    // The hours belong to the row and not to the type, so PROP takes over JET's 1:00, 2:00 and
    // 3:00. OLD is no longer in the table but was passed over unchanged, so it is not refused.
    EXPECT_EQ(data.read("ABCTYP2.DAT"),
              typeRow("PROP", "TURBOPROP", "1:00", "2:00", "3:00") + typeRow("OLD", "NOT IN THE TABLE"));
}

TEST_F(CrewScreen, TheLookUpTableKeepsTheSameRules) {
    start([&] {
        // The hooks must outlive the Browser, which is given their address, so they are declared
        // first.
        CrewHooks hooks(app);
        Browser(console, app.crew, app.crew.view(), &hooks).table();
    });
    user.presses(Key::F5).fills("a\xEA");
    EXPECT_THAT(screen.row(25), StartsWith("Crew codes name files"));
    user.presses(Key::Space).fills("xy", "", "", "x");
    // No save key has been pressed: the table writes what was entered by itself. Byte 44 follows 3
    // for the code, 25 for the name and 15 for the title, and takes "x" as Y.
    EXPECT_EQ(stored("CREW.DAT", 44, 1), "Y");
    EXPECT_EQ(data.read("XYTYP2.DAT"), jet + prop);
}

TEST_F(CrewScreen, ScrollsAndDeletesTypesAndF10ChangesNothing) {
    const auto retired = [](int number) { return typeRow("OLD" + decimalText(number), "NOT IN THE TABLE"); };
    std::string types;
    for (int number = 1; number <= 7; ++number) types += retired(number);
    data.write("ABCTYP2.DAT", types);
    const Snapshot before = snapshot();
    const auto deleteSixth = [&] {
        user.presses(Key::F5);
        // Six steps lead from OLD1 to OLD7. Rows 17 to 22 hold six types, so the list scrolls by
        // one and OLD2 is on top.
        for (int row = 1; row < 7; ++row) user.presses(Key::Down);
        EXPECT_THAT(listed(17), StartsWith("OLD2"));
        user.presses(Key::F4, "n", Key::Up, Key::F4);
        EXPECT_THAT(screen.row(21), HasSubstr("Confirm Delete of NOT IN THE TABLE"));
        user.types("y");
        // The list stays scrolled: OLD2 to OLD5 fill rows 17 to 20 and OLD7 moves up to row 21.
        EXPECT_THAT(listed(21), StartsWith("OLD7"));
        EXPECT_EQ(listed(22), "");
    };
    open(crewDb);
    user.presses(Key::F7);
    deleteSixth();
    user.presses(Key::F10);
    EXPECT_EQ(snapshot(), before);
    deleteSixth();
    user.presses(Key::F1);
    EXPECT_EQ(data.read("ABCTYP2.DAT"), types.substr(0, 5 * 70) + retired(7));
}

TEST_F(CrewScreen, ARevisionKeepsWhatOtherStationsHaveAddedMeanwhile) {
    open(crewDb);
    user.presses(Key::F7, Key::F5).fills("", "9:00");
    // Plays other stations that change the member and his types while 9:00 is typed but not yet
    // saved.
    auto flown = app.crew.get<CrewRec>(1);
    flown.set(CrewRec::total(CrewTotal::Jet), "    1:30");
    flown.set(CrewRec::lastFlight, " 5/14/90");
    app.crew.rewrite(1, flown.bytes());
    const std::string added = typeRow("JET", "STRETCHED JET");
    data.write("ABCTYP2.DAT", typeRow("JET", "LIGHT JET", "1:10", "3:30", "4:30") + prop + added);
    user.presses(Key::F3, Key::F3, Key::Enter).fills("cole").presses(Key::F1, Key::F1, Key::F1);

    flown.set(CrewRec::name, "COLE");
    EXPECT_EQ(app.crew.get<CrewRec>(1), flown);
    // Of the first row only the typed 9:00 replaces what is on file; 3:30, 4:30 and the added row
    // come from the other station.
    EXPECT_EQ(data.read("ABCTYP2.DAT"), typeRow("JET", "LIGHT JET", "9:00", "3:30", "4:30") + prop + added);
}

TEST_F(CrewScreen, AFailedSaveChangesNoFileAndCanBeTriedAgain) {
    const Snapshot before = snapshot();
    open(crewDb);
    user.presses(Key::F5).fills("xy").presses(Key::F1, Key::F1, Key::F4, "y");
    int write = 1;
    // Lets the first write of the save fail, then the second and so on, until a save gets through
    // before the chosen write is reached. The entries must survive each failure, as F1 is pressed
    // again without retyping.
    for (;; ++write) {
        disk.failAt(write);
        user.presses(Key::F1);
        if (!disk.fired()) break;
        ASSERT_EQ(snapshot(), before) << "write " << write;
        user.presses(Key::Space);
    }
    // Leaving the loop above 3 proves that at least three different writes were made to fail.
    EXPECT_GT(write, 3);
    EXPECT_EQ(data.read("CREW.IDX"), "XY ");
    EXPECT_EQ(data.read("XYTYP2.DAT"), prop);
}

}  // namespace
}  // namespace kova::test
