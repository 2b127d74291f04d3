/*
 * Builds a station's services around one Settings object and fills that object from the switch
 * files, the company file and the command-line switches. Later steps of setColor rest on earlier
 * ones: the port types from the company file pick the default printer, and its security flag
 * decides whether the user must sign on. Since setColor can run again, the brackets, money format,
 * colours and print flag start afresh on each run.
 */
#include "toolkit/station/station.h"

#include <utility>

#include "toolkit/station/company_file.h"
#include "toolkit/station/sign_on.h"
#include "toolkit/values/numbers.h"

namespace kova {
namespace {

constexpr std::string_view clockSwitchFile = "TICKER.SYS";
constexpr std::string_view printSwitchFile = "NETPRINT.SYS";
constexpr int switchLength = 3;

/// The word that a switch file holds, in upper case; empty without the file.
std::string readSwitchFile(Files& files, std::string_view name) {
    // Three characters decide, so a file that begins with "off" in any case reads as OFF. A
    // missing file gives an empty word, which leaves the clock on.
    return upper(mid(files.loadSupplied(name).value_or(""), 1, switchLength));
}

/// Takes the brackets and the colour of input fields, as far as the company has chosen them.
void applyFieldLook(Settings& settings, const CompanyInstallation& company) {
    using Layout = CompanyInstallation;
    // Without this reset, brackets from an earlier run would outlive a company record that no
    // longer sets them. The field colour needs none, as setColor has just rebuilt the colours.
    settings.bracketL = Settings{}.bracketL;
    settings.bracketR = Settings{}.bracketR;

    if (!company.hasFieldLook()) return;
    if (company[Layout::bracketL] != '\0') settings.bracketL = company[Layout::bracketL];
    if (company[Layout::bracketR] != '\0') settings.bracketR = company[Layout::bracketR];
    const int attr = company[Layout::fieldAttr];
    if (attr >= 1 && attr <= Layout::highestFieldAttr) settings.colours[Clr::Field] = static_cast<Attr>(attr);
}

void applyInstallation(Settings& settings, const CompanyInstallation& company) {
    using Layout = CompanyInstallation;
    settings.portTypes = company[Layout::portTypes];
    settings.securityMode = company[Layout::security] == 'S';
    settings.netMode = company[Layout::network] == 'N';
    settings.chgLogFlag = company[Layout::changeLog] == 'Y';
    const bool dayFirst = company[Layout::dateOrder] == 'E' || settings.switches.has("EURO");
    settings.dateOrder = dayFirst ? DateOrder::DayFirst : DateOrder::MonthFirst;
    applyFieldLook(settings, company);
}

MoneyFormat moneyFormatOf(const CompanyMoney& money) {
    MoneyFormat format;
    if (money[CompanyMoney::mark] != CompanyMoney::setMark) return format;

    const std::string symbol = trim(money[CompanyMoney::currencySymbol]);
    // A blank symbol trims to an empty string, which sorts below two blanks, so the default symbol
    // stays.
    if (symbol >= "  ") format.currSymbol = symbol;
    if (codeOf(money[CompanyMoney::decimalCharacter]) >= ' ') {
        format.decChar = money[CompanyMoney::decimalCharacter];
    }
    const int decimals = roundToInt(valueOf(money.raw(CompanyMoney::decimals)));
    if (codeOf(money[CompanyMoney::decimals]) > ' ' && decimals <= CompanyMoney::mostDecimals) {
        format.dolDecimals = decimals;
    }
    // The sign carries the rounding choice and the size the number of places: 2 decimals with an N
    // become -2.
    if (money[CompanyMoney::rounding] == 'N') format.dolDecimals = -format.dolDecimals;
    return format;
}

void readCompany(Settings& settings, Files& files) {
    const auto file = files.openExisting(companyFile, CompanyRecord::length, Sharing::Always);
    // Without a file the count is 0, so the tests of the count below also keep the code from
    // reading through an empty optional.
    const int records = file ? file->recordCount() : 0;

    applyInstallation(
        settings, file ? file->get<CompanyInstallation>(CompanyInstallation::number) : CompanyInstallation{});
    settings.money = records >= CompanyMoney::number
                         ? moneyFormatOf(file->get<CompanyMoney>(CompanyMoney::number))
                         : MoneyFormat{};
    if (records >= CompanyPrinting::number) {
        const auto printing = file->get<CompanyPrinting>(CompanyPrinting::number);
        if (printing[CompanyPrinting::networkPrinting] == 'Y' || settings.switches.has("NETPRINT")) {
            // This only switches on: a NET from the switch file, set before readCompany, stays
            // whatever the record holds.
            settings.netPrintOn = true;
        }
    }
}

/// The parallel port that is marked as the default printer, else the first.
std::string defaultPrinter(std::string_view portTypes) {
    // A D in the second position gives 1 here and so LPT2. A D behind the parallel ports is not
    // seen.
    const std::size_t marked = portTypes.substr(0, CompanyInstallation::parallelPorts).find('D');
    return "LPT" + decimalText(marked == std::string_view::npos ? 1 : static_cast<int>(marked) + 1);
}

}  // namespace

// Members are built in the order in which the struct declares them, so settings must stand before
// the console, and the console before the files, screens and printer that take it.
Station::Station(const Machine& devices, Switches switches, OpenWording wording)
    : machine(devices),
      settings{.switches = std::move(switches)},
      console(machine.terminal, machine.clock, settings),
      files(machine.disk, console, wording),
      screens(console, files),
      printer(console, files, machine.printers, settings),
      peers(files, settings) {}

void setColor(Station& station) {
    Settings& settings = station.settings;
    const bool colour = station.machine.terminal.hasColour() && !settings.switches.has("MONO");
    settings.colours = colour ? colorColor() : colorMono();

    settings.clockOn = readSwitchFile(station.files, clockSwitchFile) != "OFF";
    const std::string printSwitch = readSwitchFile(station.files, printSwitchFile);
    settings.netPrintOn = printSwitch == "NET";
    readCompany(settings, station.files);
    // The date waits for readCompany, which settles the order of day and month.
    settings.today = today(station.machine.clock.now(), settings.dateOrder);

    // A printer that the user has changed to stays.
    if (settings.prtDevice.empty()) {
        const bool withColon = printSwitch == "/D:" || settings.switches.has("/DEV=:");
        settings.prtDevice = defaultPrinter(settings.portTypes) + (withColon ? ":" : "");
    }
    station.printer.prtCodes();

    // A user number above 0 shows that an earlier run has signed the user on, so the block is not
    // read again after a change of the company file.
    if (settings.securityMode && settings.userNo == 0) signOn(station);
}

}  // namespace kova
