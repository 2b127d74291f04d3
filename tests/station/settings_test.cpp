/*
 * Checks how start-up turns the COMPANY file, the switch files, the command-line switches and the
 * sign-on block into settings, and how companyLoad takes the company's own values from the same
 * file. A test typically puts bytes at a chosen place of an 80-byte record, restarts the station
 * and compares the result. Empty, short or garbled files have to give defaults; a bad sign-on
 * block ends the program instead.
 */
#include "flightlog/trip_keep.h"
#include "tests/rig/installation.h"
#include "tests/rig/station_test.h"

namespace kova::test {
namespace {

using namespace std::string_literals;

class StartUp : public StationTest {
protected:
    /// Restarts on a COMPANY of so many blank records, with a text at a position of the last.
    void restartWith(int records, int position, std::string_view text,
                     std::vector<std::string> switches = {}) {
        // Position counts from 1. Record 15, position 80 gives 14 * 80 + 79 = 1199 blanks and then
        // the text, padded to fill the last record.
        data.write("COMPANY", blanks((records - 1) * 80 + position - 1) + leftJustify(text, 81 - position));
        restart(std::move(switches));
    }
};

TEST_F(StartUp, AnEmptyDirectoryGivesTheDefaultsAndNoSwitchFiles) {
    EXPECT_TRUE(settings.clockOn);
    EXPECT_FALSE(settings.securityMode || settings.netMode || settings.netPrintOn || settings.dayFirst());
    EXPECT_EQ(settings.prtDevice, "LPT1");
    EXPECT_EQ(settings.today.todayShort, "05-15-90");
    EXPECT_FALSE(data.has("TICKER.SYS") || data.has("NETPRINT.SYS"));
}

TEST_F(StartUp, ReadsTheSwitchFilesInAnyCase) {
    data.write("TICKER.SYS", "off\r\n");
    data.write("NETPRINT.SYS", "net");
    restart();
    EXPECT_FALSE(settings.clockOn);
    EXPECT_TRUE(settings.netPrintOn);

    data.write("TICKER.SYS", "OF");
    data.write("NETPRINT.SYS", "/d:");
    restart();
    EXPECT_TRUE(settings.clockOn);
    EXPECT_FALSE(settings.netPrintOn);
    EXPECT_EQ(settings.prtDevice, "LPT1:");
}

TEST_F(StartUp, ShortEmptyOrGarbledFilesGiveTheDefaults) {
    // A record that ends just before the security flag, and one of end-of-file marks.
    for (const std::string& bytes : {""s, "ACME"s, leftJustify("ACME", 67), std::string(80 * 2, '\x1A')}) {
        SCOPED_TRACE(testing::PrintToString(bytes));
        data.write("COMPANY", bytes);
        data.write("TICKER.SYS", bytes.substr(0, 2));
        data.write("NETPRINT.SYS", bytes.substr(0, 2));
        restart({"EURO"});
        EXPECT_TRUE(settings.clockOn);
        EXPECT_FALSE(settings.securityMode || settings.netMode || settings.netPrintOn || settings.chgLogFlag);
        EXPECT_TRUE(settings.dayFirst());
        EXPECT_EQ(settings.prtDevice, "LPT1");
        EXPECT_EQ(join(settings.bracketL, settings.bracketR), "\xDD\xDE");
        EXPECT_EQ(settings.colours[Clr::Field], Attr{0x70});
        EXPECT_EQ(settings.money.currSymbol, "$");
        EXPECT_EQ(settings.money.dolDecimals, 2);
    }
}

TEST_F(StartUp, ReadsTheInstallationRecord) {
    // The text fills columns 60 to 80 exactly. The brackets fall on 77 and 78 and the colour byte
    // on 79: octal 027 is hexadecimal 17, the value expected below.
    restartWith(1, 60, "1 D      NY      []\027E", {"/DEV=:"});
    EXPECT_EQ(settings.prtDevice, "LPT3:");
    EXPECT_TRUE(settings.netMode && settings.chgLogFlag);
    EXPECT_EQ(settings.today.todayShort, "15-05-90");
    EXPECT_EQ(join(settings.bracketL, settings.bracketR), "[]");
    EXPECT_EQ(settings.colours[Clr::Field], Attr{0x17});
}

TEST_F(StartUp, ReadingAgainTakesEverythingButThePrinterAfresh) {
    restartWith(1, 60, "  D              []\027E");
    data.write("COMPANY", blanks(80));
    setColor(station);
    EXPECT_EQ(settings.prtDevice, "LPT3");
    EXPECT_EQ(settings.bracketL, '\xDD');
    EXPECT_EQ(settings.colours[Clr::Field], Attr{0x70});
    EXPECT_FALSE(settings.dayFirst());
}

TEST_F(StartUp, KeepsTheStandardFieldLookWhereNoneIsChosen) {
    // Two bracket bytes and a colour byte from column 77. The s suffix keeps the zero bytes, which
    // would otherwise end the literal.
    for (const std::string& look : {"   "s, "\0\0\0"s, "\x1A\x1A\x1A"s, "\0\0\x8F"s}) {
        restartWith(1, 77, look);
        EXPECT_EQ(join(settings.bracketL, settings.bracketR), "\xDD\xDE");
        EXPECT_EQ(settings.colours[Clr::Field], Attr{0x70});
    }
}

TEST_F(StartUp, ReadsTheMoneyFormat) {
    const struct {
        char mark;
        std::string tail;
        std::string symbol;
        char point;
        // N at the front makes the number negative: N3 gives -3, and N without a digit turns the
        // default 2 into -2. A 6 is not accepted and falls back to 2.
        int decimals;
    } cases[] = {
        {'\xFF', "N3,DM", "DM", ',', -3}, {'\xFF', "N0. \x9C", "\x9C", '.', 0},
        {'\xFF', "Y6.  ", "$", '.', 2},   {'\xFF', "N\0\0\0\0"s, "$", '.', -2},
        {' ', "N3,DM", "$", '.', 2},
    };
    for (const auto& [mark, tail, symbol, point, decimals] : cases) {
        SCOPED_TRACE(tail);
        // One mark byte and 74 blanks put the tail on columns 76 to 80 of record 14. With a blank
        // as the mark, the tail is ignored.
        restartWith(14, 1, mark + blanks(74) + tail);
        EXPECT_EQ(settings.money.currSymbol, symbol);
        EXPECT_EQ(settings.money.decChar, point);
        EXPECT_EQ(settings.money.dolDecimals, decimals);
    }
}

TEST_F(StartUp, NetworkPrintingNeedsTheFifteenthRecord) {
    // A Y at the end of record 14 has no effect, nor has the switch, while the file is a record
    // short. With 15 records, either the switch or a Y at byte 1200 is enough.
    restartWith(14, 80, "Y", {"NETPRINT"});
    EXPECT_FALSE(settings.netPrintOn);
    restartWith(15, 80, "N", {"NETPRINT"});
    EXPECT_TRUE(settings.netPrintOn);
    restartWith(15, 80, "Y");
    EXPECT_TRUE(settings.netPrintOn);
}

TEST_F(StartUp, TheSwitchesAndTheAdapterChooseColoursAndDateOrder) {
    EXPECT_FALSE(settings.colours.monochrome);
    restart({"MONO", "EURO"});
    EXPECT_TRUE(settings.colours.monochrome && settings.dayFirst());
    terminal.colour = false;
    restart();
    EXPECT_TRUE(settings.colours.monochrome);
}

TEST_F(StartUp, WithSecurityTakesTheUserFromTheSignOnBlock) {
    installSecurity(data);
    // 200 lies above 127 and would come out as -56 if its byte were read as signed.
    host.signOn = signOnBlock(200, {39});
    restart();
    EXPECT_EQ(settings.userNo, 200);
    EXPECT_EQ(settings.userRights, repeated('Y', 38) + "N");
}

TEST_F(StartUp, WithSecurityEndsWithoutAValidBlock) {
    installSecurity(data);
    // A full block has 41 bytes, two for the user number and 39 for the rights, so 40 is one
    // short.
    const std::optional<std::string> blocks[] = {std::nullopt, "", signOnBlock(7).substr(0, 40),
                                                 "\7\1" + blanks(39), "\7\xFF" + blanks(39)};
    for (const auto& block : blocks) {
        host.signOn = block;
        start([&] { setColor(station); });
        EXPECT_EQ(screen.row(1), "INVALID KOVA ACCESS!");
        EXPECT_THROW(user.presses(Key::Space), ProgramEnd);
    }
}

TEST_F(StartUp, TheCompanyLoadCorrectsWidthsAndDefaultsOnlyWhatWasNeverWritten) {
    // 5 and 9 add up to 14 and are kept; 10 and 10 do not and become 0 and 14, while phone widths
    // of 9 stay. A 13 among the phones resets all four.
    const std::string keptWidths = "\x05\x09\x0C\x0C";
    const auto installation = [](std::string_view name, std::string_view widths) {
        // The widths take columns 73 to 76. Cutting the file to 75 bytes loses the fourth, and all
        // four go back to their defaults.
        return leftJustify(name, 72) + leftJustify(widths, 8);
    };
    const struct {
        std::optional<std::string> file;
        PaxWidths widths;
        // Read from columns 1 to 3 of the second record, and longLegAdd from 4 to 6. Blanks count
        // as 0, while a record that is absent or begins with a zero byte gives 25 and 40.
        float shortLegAdd;
        float longLegAdd;
    } cases[] = {
        {std::nullopt, {0, 14, 12, 12}, 25, 40},
        {installation("  ACME  ", "\x0A\x0A\x09\x09"), {0, 14, 9, 9}, 25, 40},
        {installation("ACME", keptWidths) + leftJustify("  5", 80), {5, 9, 12, 12}, 5, 0},
        {installation("ACME", "\x05\x09\x0C\x0D") + " 30 50", {0, 14, 12, 12}, 30, 50},
        {installation("ACME", keptWidths).substr(0, 75), {0, 14, 12, 12}, 25, 40},
        {installation("ACME", keptWidths) + std::string(1, '\0') + " 30 50", {5, 9, 12, 12}, 25, 40},
    };
    for (const auto& [file, widths, shortLegAdd, longLegAdd] : cases) {
        SCOPED_TRACE(file ? lengthOf(*file) : -1);
        std::filesystem::remove(data.path() / "COMPANY");
        if (file) data.write("COMPANY", *file);
        const Company company = companyLoad(files);
        EXPECT_EQ(company.companyName, file ? "ACME" : "");
        const PaxWidths& got = company.paxWidths;
        EXPECT_EQ(std::tuple(got.company, got.department, got.phone, got.alternatePhone),
                  std::tuple(widths.company, widths.department, widths.phone, widths.alternatePhone));
        EXPECT_EQ(got.compDept(), widths.company > 0);
        EXPECT_EQ(company.shortLegAdd, shortLegAdd);
        EXPECT_EQ(company.longLegAdd, longLegAdd);
        EXPECT_FALSE(company.chgPax || company.quoteClients || company.rec2Pos18 || company.rec4Flag);
    }
}

TEST_F(StartUp, TheScheduleFlagOnceReadStaysOnUntilTheProgramEnds) {
    // The flag is byte 248, which is column 8 of the fourth record.
    const auto scheduleFlag = [&](char flag) { data.write("COMPANY", blanks(3 * 80 + 7) + flag); };
    scheduleFlag('Y');
    TripKeep app(station);
    scheduleFlag('N');
    app.reloadCompany();
    EXPECT_TRUE(app.company.rec4Flag);
    // A fresh load sees the N, so it is the reload that keeps the flag.
    EXPECT_FALSE(companyLoad(files).rec4Flag);
}

}  // namespace
}  // namespace kova::test
