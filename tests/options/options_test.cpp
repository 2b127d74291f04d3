/*
 * Works the setup screens for system control, cost categories, radius bands, leg types, SIFL rates
 * and city pairs, and checks the bytes they write as well as the values the running program then
 * uses. open() starts a screen, and the forms save on F1 and leave without saving on F10. The
 * expected strings are whole fixed-width records, so a field that shifts by one column fails.
 */
#include "flightlog/options/options.h"

#include "flightlog/charging/charge_rates.h"
#include "tests/rig/snapshot.h"
#include "tests/rig/trip_keep_test.h"

namespace kova::test {
namespace {

class Options : public TripKeepTest {
protected:
    void open(void (*option)(TripKeep&)) {
        // Ends whatever screen is still running, so a test can open one after another without
        // first leaving the last.
        terminal.hangUp();
        start([this, option] { option(app); });
    }

    /// Bytes of the company file, by record and position.
    std::string company(int record, int position, int count) const {
        // Records are 80 bytes, and both record and position count from 1: record 2, position 12
        // is byte 92 of the file.
        return mid(data.read("COMPANY"), (record - 1) * 80 + position, count);
    }

    /// Presses a saving key with a full disk at each write in turn, and at last with none.
    void saveOnFailingDisk(Key key) {
        const Snapshot before = dataFiles(data.path());
        for (int write = 1; !finished(); ++write) {
            // The fault moves one write further each time round. Once it no longer fires, the save
            // needed fewer writes than that and has gone through. After every failure all the data
            // files must be as they were, so a half-finished save cannot pass.
            disk.failAt(write);
            user.presses(key);
            if (!disk.fired() || finished()) break;
            ASSERT_THAT(screen.row(25), StartsWith("DISK FULL"));
            ASSERT_EQ(dataFiles(data.path()), before) << "write " << write;
            user.presses(Key::Space);
        }
        EXPECT_TRUE(finished());
    }
};

TEST_F(Options, SystemControlSavesTheDefaultsThatItShows) {
    open(sysControl);
    EXPECT_THAT(screen.row(1), HasSubstr(" System Control "));
    EXPECT_THAT(screen.row(1), Not(HasSubstr("Add a Logsheet"))) << "the frame names this screen";
    // Joins three fields, " 25", " 40" and "1", to check them at one go.
    EXPECT_EQ(screen.at(8, 45, 3) + screen.at(8, 70, 3) + screen.at(21, 75, 1), " 25 401");
    user.presses(Key::F1);

    // Nothing was typed, yet F1 writes the shown defaults into record 2; the company name in
    // record 1 stays blank.
    EXPECT_EQ(company(1, 1, 50), blanks(50));
    EXPECT_EQ(company(2, 1, 18), " 25 40YGSNNNN   0N");
    EXPECT_TRUE(app.company.chgPax);
}

TEST_F(Options, SystemControlTakesEffectAndKeepsWhatOthersWroteMeanwhile) {
    open(sysControl);
    user.fills("Acme Air", "5", "10", "N", "L", "K", "Y", "Y", "Y", "3").types("7.5");
    const std::string rest = repeated('x', 62);
    // Someone else rewrites the file while the form is open. QZV, the E that ends record 1 and the
    // x's after position 18 of record 2 belong to no field of this form, so the save must take
    // them from the file as it is now, not as it was when the form opened.
    data.write("COMPANY", blanks(50) + "QZV" + blanks(26) + "E" + blanks(18) + rest);
    user.presses(Key::Enter, Key::F1);

    EXPECT_EQ(data.read("COMPANY"),
              leftJustify("ACME AIR", 50) + "QZV" + blanks(26) + "E" + "  5 10NLKYYNY 7.5Y" + rest);
    EXPECT_EQ(app.company.companyName, "ACME AIR");
    EXPECT_EQ(app.company.costForm(), CostForm::TripCharge);
    EXPECT_TRUE(settings.dayFirst());
}

TEST_F(Options, CostOptionsAreShownAsOneDigit) {
    // Each row gives the two stored flags, the digit shown for them and the flags written back. YN
    // and its digit 1 return as NN, so saving an untouched form can still rewrite the flags.
    const std::array<std::array<std::string, 3>, 3> cases{
        {{"YY", "2", "YY"}, {"NY", "3", "NY"}, {"YN", "1", "NN"}}};
    for (const auto& [stored, shown, saved] : cases) {
        data.write("COMPANY", blanks(80) + leftJustify(" 25 40YGSNN" + stored, 80));
        open(sysControl);
        EXPECT_EQ(screen.at(21, 75, 1), shown);
        user.presses(Key::F1);
        EXPECT_EQ(company(2, 12, 2), saved);
    }
}

TEST_F(Options, SystemControlRefusesAnUnknownFuelUnit) {
    open(sysControl);
    user.fills("", "", "", "", "X");
    EXPECT_EQ(beeps(), 1);
    // F1 must not get past the bad unit; the cursor is still in that field.
    user.presses(Key::F1);
    EXPECT_FALSE(finished());
    EXPECT_EQ(screen.cursor(), (Position{11, 75}));
}

TEST_F(Options, FormsWriteNothingAfterF10AndAllOrNothingAfterF1) {
    for (const auto form : {sysControl, costCats, radiusTbl}) {
        open(form);
        const Snapshot before = dataFiles(data.path());
        // Fills the first two fields and then jumps with End, so that the changes are spread over
        // the form.
        user.fills("11", "22").presses(Key::End, "33", Key::F10);
        EXPECT_EQ(dataFiles(data.path()), before);

        open(form);
        user.fills("11", "22").presses(Key::End, "33");
        // The same entries are now saved, first against a disk that fails at each write in turn.
        saveOnFailingDisk(Key::F1);
        disk.heal();
        EXPECT_NE(dataFiles(data.path()), before);
    }
}

TEST_F(Options, EveryFieldHasHelp) {
    const std::array<std::pair<void (*)(TripKeep&), int>, 3> forms{
        {{sysControl, 11}, {costCats, 15}, {radiusTbl, 35}}};
    // The counts are checked too: Enter on the last field has nowhere to go and beeps. A form with
    // fewer fields would beep more than once, and one with more would not beep at all.
    for (const auto& [form, fields] : forms) {
        open(form);
        for (int field = 1; field <= fields; ++field) {
            ASSERT_THAT(screen.row(24), HasSubstr("Type "));
            ASSERT_THAT(screen.text(), Not(HasSubstr("cannot be found")));
            user.presses(Key::Enter);
        }
        EXPECT_EQ(beeps(), 1);
        user.presses(Key::F10);
    }
}

TEST_F(Options, ARevisedLegTypeReachesTheCompanyFileAtOnce) {
    open(legTypes);
    user.presses(Key::F3, Key::F4, Key::Enter);
    EXPECT_EQ(beeps(), 3);
    // Three times Down reaches the fourth type, whose 20-byte record begins at offset 60. Its
    // answer is also the fourth of the flags kept in the company file.
    user.presses(Key::Down, Key::Down, Key::Down, Key::F5).fills("CHARTER", "CHT", "H");
    EXPECT_THAT(screen.row(24), StartsWith("Are CHARTER      flights chargable"));
    user.fills("Y", " ");

    EXPECT_EQ(data.read("LEGTYPES.DAT").substr(60, 20), "CHARTER     CHTHYN  ");
    EXPECT_EQ(company(2, 20, 14), "11110001010000");
    user.presses(Key::F10);
    EXPECT_TRUE(app.legTypes.chargeable(4));
    // Rewriting the flags must leave the rest of the company record readable, such as the 25 at
    // its start.
    EXPECT_EQ(companyLoad(files).shortLegAdd, 25);
}

TEST_F(Options, OnlyTheFreeCostCategoriesCanBeRenamed) {
    open(costCats);
    EXPECT_EQ(screen.at(10, 12, 8), "FUEL/OIL");
    // A blank entry keeps the name that is there, which is why HANGAR still follows LEASE. The
    // cursor passes over fixed names: CREW EXPENSE stands just before TAXIS in the file and was
    // never offered.
    user.fills("GRATUITIES", "TAXIS", "", "", "", "LEASE").presses(Key::F1);

    EXPECT_EQ(trim(app.costCategories.dirCostName[5]), "GRATUITIES");
    EXPECT_EQ(data.read("DIR.ACX").substr(150, 50),
              leftJustify("CREW EXPENSE", 25) + leftJustify("TAXIS", 25));
    EXPECT_EQ(data.read("FIX.ACX").substr(0, 50), leftJustify("LEASE", 25) + leftJustify("HANGAR", 25));
}

TEST_F(Options, CostCategoriesAreSharedOnlyInNetworkMode) {
    std::string opened;
    // The trace is set before the screen opens, so that it catches the opens for reading as well
    // as those for saving.
    files.traceOpens([&](std::string_view line) { opened += join(line, '\n'); });
    open(costCats);
    user.presses(Key::F1);
    for (const std::string_view name : {"DIR.ACX", "FIX.ACX"}) {
        EXPECT_THAT(opened, HasSubstr(join(name, " 3 "))) << name;
        EXPECT_THAT(opened, Not(HasSubstr(join(name, " 4 ")))) << name;
    }
}

TEST_F(Options, SiflRatesKeepTheirDigitsAndStayInDateOrder) {
    open(siflTable);
    user.presses(Key::F3).fills("070189", ".2417", ".1843", ".1771", "44.18");
    // Entered second but dated earlier, this record goes in front and pushes July to offset 60.
    // The last six of a record's 60 bytes hold the date as yymmdd.
    user.presses(Key::F3).fills("12/1/88", ".1", ".2", ".3", "4");
    const std::string july = "7/ 1/89    .2417   .1843   .1771   44.18" + blanks(14) + "890701";
    EXPECT_EQ(data.read("SIFL.DAT").substr(60, 60), july);

    // Revises the December 1988 record. Its new date puts it behind July, so the two change
    // places; the blanks leave its rates alone.
    user.presses(Key::Home, Key::F5).fills("1/1/90", "", "", "", "").presses(Key::F1);
    EXPECT_EQ(data.read("SIFL.DAT").substr(0, 60), july);
    EXPECT_EQ(data.read("SIFL.DAT").substr(114, 6), "900101");
    EXPECT_EQ(loadRateTables(files, 890702, {}, app.money()).sifl.to500, .2417);
}

TEST_F(Options, SiflRatesNeedANewAndValidDate) {
    restart({"EURO"});
    open(siflTable);
    // With EURO the day comes first, so this is 13 January. In the cases below 1/13/89 fails for
    // want of a thirteenth month, and 130189 is the same day without slashes and so a duplicate.
    user.presses(Key::F3).fills("13/1/89", "1", "2", "3", "4");
    const std::array<std::pair<std::string, std::string>, 3> cases{
        {{"", "INVALID DATE =          (Press ESC"},
         {"1/13/89", "INVALID DATE"},
         {"130189", "This CHARGE CODE Already"}}};
    for (const auto& [date, message] : cases) {
        open(siflTable);
        user.presses(Key::F3).fills(date);
        EXPECT_THAT(screen.row(25), StartsWith(message));
    }
    EXPECT_EQ(data.read("SIFL.DAT").substr(54), "890113");
}

TEST_F(Options, ACityPairIsTakenOnceInEachDirection) {
    open(cityPairTbl);
    user.presses(Key::F3).fills("ATL", "LAX", "WEST", "450.50");
    user.presses(Key::F3).fills("ATL", "LAX");
    EXPECT_THAT(screen.row(25), StartsWith("This CITY PAIR Already Exists."));
    // The reverse direction is a pair of its own, with its own name and charge.
    user.presses(Key::Space).fills("LAX", "ATL", "EAST", "400");

    EXPECT_EQ(data.read("STDCHARG.DAT"),
              "LAX ATL EAST                   400      "
              "ATL LAX WEST                450.50      ");
}

TEST_F(Options, EachRadiusBandBeginsWhereTheLastEnds) {
    // The K at position 9 of record 2 switches the form's labels to kilometers.
    data.write("COMPANY", blanks(80) + leftJustify(" 25 40YGK", 80));
    open(radiusTbl);
    EXPECT_EQ(screen.at(3, 46, 10) + screen.at(11, 12, 10), "KM      KMKilometers");
    user.fills("0", "1000");
    EXPECT_EQ(screen.at(6, 45, 5), " 1001");
    // Going back to change the first band's end from 1000 to 50 moves the second band's start from
    // 1001 to 51.
    user.presses(Key::ShiftTab).fills("50", ".2417", "1500", "3.50").presses(Key::F1);

    const std::string file = data.read("CHGRATES.DAT");
    EXPECT_EQ(file.size(), 17 * 16);
    // A start is the previous end plus one, so after 1500 comes 1501. That third band has no end,
    // and the band after it starts at 1.
    EXPECT_EQ(file.substr(0, 64),
              "   0  50   .2417"
              " 51 1500    3.50"
              "1501            "
              " 1              ");
    open(radiusTbl);
    EXPECT_EQ(screen.at(6, 45, 5) + screen.at(7, 45, 5) + screen.at(5, 61, 8), " 51   1501   .2417");
}

}  // namespace
}  // namespace kova::test
