// kovatool builds the files that are supplied with KOVA, and those that an installation needs, from text.

#include <array>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <vector>

#include "records/aircraft.h"
#include "toolkit/platform/posix_disk.h"
#include "toolkit/platform/process.h"
#include "tools/command.h"
#include "tools/installation.h"
#include "tools/unattended.h"

namespace kova {
namespace {

// Differs from the EXIT_FAILURE that main returns, so a script can tell a wrong command line from
// a source or a disk that failed.
constexpr int usageStatus = 2;

// The first part of the result is the name that stands before the line number in a report of
// mistakes, as in "(standard input):3: ...".
Source loadSource(const std::string& path) {
    if (path != "-") return {path, loadFile(path)};
    return {"(standard input)", {std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()}};
}

/// FILE: changes the files of the current directory.
template <void (*Install)(Files&, const Source&)>
int installCommand(Arguments arguments, std::ostream& /*errors*/) {
    // The disk is declared before the station that is built on it, so it is also destroyed after
    // it.
    PosixDisk disk(std::filesystem::current_path(), programDirectory());
    Unattended station(disk);
    // arguments[0] exists because run starts a command only after takes has accepted the count.
    // loadSource just fetches the text; mistakes in its lines come up inside Install.
    Install(station.files(), loadSource(arguments[0]));
    return EXIT_SUCCESS;
}

int typesCommand(Arguments arguments, std::ostream& /*errors*/) {
    // Packing ends before saveFile is called, so a faulty source throws while the old file is
    // still untouched. The next two commands depend on the same order.
    saveFile(std::string(aircraftTypesFile), packAircraftTypes(loadSource(arguments[0])));
    return EXIT_SUCCESS;
}

int signOnCommand(Arguments arguments, std::ostream& /*errors*/) {
    saveFile(arguments[0], packSignOn(loadSource(arguments[1])));
    return EXIT_SUCCESS;
}

int codesCommand(Arguments arguments, std::ostream& /*errors*/) {
    saveFile(arguments[0], packPrinterCodes(loadSource(arguments[1])));
    return EXIT_SUCCESS;
}

constexpr std::string_view introduction =
    R"(Makes the files that KOVA needs from plain text. Run it in the data directory.
FILE is UTF-8 text, or "-" for standard input. Blank lines and lines that begin
with "#" are passed over. A mistake is reported by line and changes nothing.
)";

// The line break at the start ends the "kovatool company FILE" line that printUsage writes just
// before. The formats below begin in the same way.
constexpr std::string_view companyFormat = R"(
    Changes installation values in COMPANY, one to a line. Those not named stay
    as they are. A station takes them up when it is next started.
      security = on|off          users sign on and have rights (see signon)
      network = on|off           several stations share the files
      change-log = on|off        added and revised records also go to *.CHG
      schedule-details = on|off  scheduled passengers bring their charges along
      network-printing = on|off  print through the port, watching its status
      printer-ports = LPT2 LPT1  ports with a printer, the default first
      passenger-widths = 5 9 12 12
                                 company, department, phone, alternate phone: 38
                                 in all, the first two at most 14. Set them
                                 before any passenger is entered.
      date-order = month-first|day-first
      currency = $               one or two characters
      decimal-character = .|,
      decimals = 2               of amounts of money, 0 to 5
      rounding = on|off          off drops the decimals of most amounts
      brackets = []              around input fields; nothing for the usual ones
      field-colour = 112         of input fields: background x 16 + foreground,
                                 1 to 142; nothing for the usual one
      customer-code = ABC        up to three characters
)";

constexpr std::string_view typesFormat = R"(
    Replaces ATYPES.DAT, which takes the place of the supplied aircraft types.
    Each line has a designator, the engine kind, 1 to 4 engines and a name:
      GLF4  JT 2  GULFSTREAM IV
    The designator, of up to 8 characters, is what is typed as an aircraft's
    type code. The name has up to 30. The kinds are JT jet, PT turboprop,
    PS piston, HT turbine helicopter and HP piston helicopter.
)";

// periodOf and requireApart hold the lines to this: three words, real days, no end before the
// beginning and no day in two periods. Years run from 1980 to 2079, which a user learns from the
// message about a year outside them.
constexpr std::string_view fiscalFormat = R"(
    Replaces the fiscal periods in FISCAL. Each line has an id of up to four
    characters, the first day and the last day:
      2601  2025-12-28  2026-01-24
    Reports find a period only by an id of the form YYMM. A trip outside every
    period counts in its calendar month. Totals already kept are not moved, so
    define a period before its first logsheet is saved.
)";

// installSpreadsheet takes its limit from the width of the record's field, so the 20 in this text
// has to follow a change of that field.
constexpr std::string_view spreadsheetFormat = R"(
    Sets SPRDSHT.DEF to the directory in which Department Utilization leaves
    DEPTUTIL.PRN. It is the only line, of up to 20 characters:
      exports
    Without a line, no spreadsheet file is written any more.
)";

constexpr std::string_view usersFormat = R"(
    Names users in PEERLIST, for calls between stations. Each line has a user
    number from 1 to 255 and a name of up to 8 characters:
      1  ANN
    A number alone takes the name away. Users not listed keep theirs, and those
    who are signed on stay so.
)";

constexpr std::string_view signOnFormat = R"(
    Writes one user's sign-on block to OUTPUT. With security on, that user
    starts KOVA with KOVA_SIGNON set to its path.
      user = 1                    1 to 255
      refuse = OPSTALLY DUTYBOOK  what the user may not start: TRIPKEEP,
                                  OPSTALLY, DUTYBOOK, or a right from 1 to 39
)";

// The names repeat those of namedCodes in tools/printer_codes.cpp. A new control string needs an
// entry there and a word here.
constexpr std::string_view codesFormat = R"(
    Writes a printer's control strings to OUTPUT: PRTCODES for LPT1, PRTCODES.2
    to PRTCODES.4 for the others. Each line names one and gives its bytes in
    hexadecimal; a string without bytes sends nothing:
      bold-on = 1B 45
    The names are form-feed, compressed-on, compressed-off, bold-on, bold-off,
    underline-on and underline-off. A string not named is the usual ESC/P one.
)";

constexpr std::string_view screensFormat = R"(
    Builds the screen library from sources in the format of screens/README.md.
)";

// One row of the command table. run and printUsage work from these rows, so a new command needs a
// row and a function but no change to either.
struct Command {
    std::string_view name;
    std::string_view usage;
    std::size_t leastArguments;
    // Printed and never parsed: when the code that reads a source gets another limit, this text
    // has to be changed by hand.
    std::string_view format;
    // Gets the words after the command name and returns the exit status. What it throws is
    // reported by main.
    int (*run)(Arguments arguments, std::ostream& errors);

    // The usage text has a say in this: "FILE" with 1 takes exactly one word, while "OUTPUT
    // [FILE...]" with 1 takes one or more. Dropping the dots from a usage text would change what
    // is accepted.
    bool takes(std::size_t count) const {
        return count == leastArguments || (count > leastArguments && contains(usage, "..."));
    }
};

// The order here is that of the full usage text. Names must differ, since the search in run stops
// at the first match.
constexpr std::array commands{
    Command{"company", "FILE", 1, companyFormat, installCommand<installCompany>},
    Command{"types", "FILE", 1, typesFormat, typesCommand},
    Command{"fiscal", "FILE", 1, fiscalFormat, installCommand<installFiscal>},
    Command{"spreadsheet", "FILE", 1, spreadsheetFormat, installCommand<installSpreadsheet>},
    Command{"users", "FILE", 1, usersFormat, installCommand<installUsers>},
    Command{"signon", "OUTPUT FILE", 2, signOnFormat, signOnCommand},
    Command{"codes", "OUTPUT FILE", 2, codesFormat, codesCommand},
    Command{"screens", "OUTPUT [FILE...]", 1, screensFormat, screensCommand},
};

void printUsage(std::ostream& out, std::span<const Command> shown) {
    out << introduction;
    for (const Command& command : shown) {
        out << "\nkovatool " << command.name << ' ' << command.usage << command.format;
    }
}

int run(Arguments words) {
    // Without words the search is for an empty name, which no row has, so the full usage follows.
    const auto* command = std::ranges::find(commands, words.empty() ? "" : words.front(), &Command::name);
    const bool known = command != commands.end();
    // The last word decides, so "kovatool types --help" shows one command. In "kovatool --help"
    // the word is also looked up as a command, is not found, and all commands are shown.
    const bool wantsHelp = !words.empty() && words.back() == "--help";
    // The command name does not count: "signon OUT IN" is three words but two arguments.
    if (known && !wantsHelp && command->takes(words.size() - 1)) {
        return command->run(words.subspan(1), std::cerr);
    }

    // Help that was asked for goes to standard output and counts as success; after a wrong call
    // the same text goes to the error stream with status 2.
    printUsage(wantsHelp ? std::cout : std::cerr, known ? std::span(command, 1) : commands);
    return wantsHelp ? EXIT_SUCCESS : usageStatus;
}

}  // namespace
}  // namespace kova

// Turns exceptions into messages and an exit status. Handlers are tried from the top, so the
// general one has to stay last.
int main(int argc, char** argv) {
    try {
        // The vector is a temporary that lives until run returns, so the words stay valid for the
        // whole command.
        return kova::run(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const kova::FaultySource& mistakes) {
        // The text already has a name, a line number and a line break for each mistake, so nothing
        // is added.
        std::cerr << mistakes.what();
    } catch (const kova::DiskError& error) {
        std::cerr << "kovatool: " << kova::failureText(error) << '\n';
    } catch (const std::exception& error) {
        std::cerr << "kovatool: " << error.what() << '\n';
    }
    return EXIT_FAILURE;
}
