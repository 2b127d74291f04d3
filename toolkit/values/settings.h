#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/values/colours.h"
#include "toolkit/values/dates.h"
#include "toolkit/values/money.h"

namespace kova {

/// The words of the command line. They pass on unchanged at a hand-over.
struct Switches {
    std::vector<std::string> words;

    /// Whether the text occurs anywhere on the command line, in any case.
    bool has(std::string_view name) const;
};

/// A printer's control strings.
struct PrinterCodes {
    std::string formFeed = "\x0C";
    std::string compressedOn = "\x0F";
    std::string compressedOff = "\x12";
    std::string boldOn = "\033E";
    std::string boldOff = "\033F";
    std::string underlineOn = "\033-1";
    std::string underlineOff = "\033-0";

    bool operator==(const PrinterCodes&) const = default;
};

/// How this station is set up. Start-up fills it from the company file, the switch files and the command
/// line.
struct Settings {
    Switches switches;

    ColourSet colours = colorColor();
    char bracketL = '\xDD';  ///< drawn left of an input field
    char bracketR = '\xDE';
    bool clockOn = true;

    DateOrder dateOrder = DateOrder::MonthFirst;
    Today today;
    MoneyFormat money;

    bool securityMode = false;  ///< users sign on and have rights
    bool netMode = false;       ///< several stations share the files
    bool chgLogFlag = false;    ///< added and revised database records also go to a change log
    int userNo = 0;             ///< 0: nobody is signed on
    std::string userRights;     ///< an "N" at position n refuses function n

    std::string portTypes = "        ";  ///< LPT1-4 and COM1-4: "D" the default printer, "1" a printer
    std::string prtDevice;               ///< "LPT1" to "LPT4", perhaps followed by ":"
    PrinterCodes prtCode;
    bool netPrintOn = false;  ///< print through the port, watching its status, and not through the device

    /// The work buffer's cap in bytes; what is larger is sorted on disk. Negative: there is no buffer.
    std::int64_t memLimit = std::int64_t{256} << 20;

    bool dayFirst() const { return dateOrder == DateOrder::DayFirst; }
};

/// Reads a typed or stored date in this station's date order.
inline ParsedDate dateStr(std::string_view typed, const Settings& settings) {
    return dateStr(typed, settings.dateOrder, settings.today.date.year);
}

}  // namespace kova
