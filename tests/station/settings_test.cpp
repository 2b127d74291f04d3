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
        int decimals;
    } cases[] = {
        {'\xFF', "N3,DM", "DM", ',', -3}, {'\xFF', "N0. \x9C", "\x9C", '.', 0},
        {'\xFF', "Y6.  ", "$", '.', 2},   {'\xFF', "N\0\0\0\0"s, "$", '.', -2},
        {' ', "N3,DM", "$", '.', 2},
    };
    for (const auto& [mark, tail, symbol, point, decimals] : cases) {
        SCOPED_TRACE(tail);
        restartWith(14, 1, mark + blanks(74) + tail);
        EXPECT_EQ(settings.money.currSymbol, symbol);
        EXPECT_EQ(settings.money.decChar, point);
        EXPECT_EQ(settings.money.dolDecimals, decimals);
    }
}

TEST_F(StartUp, NetworkPrintingNeedsTheFifteenthRecord) {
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
    host.signOn = signOnBlock(200, {39});
    restart();
    EXPECT_EQ(settings.userNo, 200);
    EXPECT_EQ(settings.userRights, repeated('Y', 38) + "N");
}

TEST_F(StartUp, WithSecurityEndsWithoutAValidBlock) {
    installSecurity(data);
    const std::optional<std::string> blocks[] = {std::nullopt, "", signOnBlock(7).substr(0, 40),
                                                 "\7\1" + blanks(39), "\7\xFF" + blanks(39)};
    for (const auto& block : blocks) {
        host.signOn = block;
        start([&] { setColor(station); });
        EXPECT_EQ(screen.row(1), "INVALID KOVA ACCESS!");
        EXPECT_THROW(user.presses(Key::Space), ProgramEnd);
    }
}

}  // namespace
}  // namespace kova::test
