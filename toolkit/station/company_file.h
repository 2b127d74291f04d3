#pragma once

// COMPANY, the flight department's settings: one group of them to each 80-byte record. These are the records
// that the station itself reads; those of the programs are in records/company.h.

#include <string_view>

#include "toolkit/files/record.h"

namespace kova {

inline constexpr std::string_view companyFile = "COMPANY";

using CompanyRecord = Record<80>;

/// The company and its installation.
struct CompanyInstallation : CompanyRecord {
    static constexpr int number = 1;
    static constexpr int parallelPorts = 4;
    static constexpr int highestFieldAttr = 142;

    static constexpr TextField name{1, 50};
    static constexpr TextField customerCode{51, 3};
    static constexpr TextField portTypes{60, 8};  ///< LPT1-4, COM1-4: "D" default printer, "1" a printer
    static constexpr CharField security{68};      ///< "S" for on
    static constexpr CharField network{69};       ///< "N" for on
    static constexpr CharField changeLog{70};     ///< "Y" for on
    /// The widths of a passenger's company, department, phone and alternate phone.
    static constexpr Repeated<ByteField> paxWidth{{73}, 4};
    static constexpr CharField bracketL{77};
    static constexpr CharField bracketR{78};
    static constexpr ByteField fieldAttr{79};
    static constexpr CharField dateOrder{80};  ///< "E" for day first

    static constexpr TextField fieldLook = stretch(bracketL, fieldAttr);

    /// Whether the brackets and the attribute count. A zero byte among them leaves that one as it usually is.
    bool hasFieldLook() const {
        return !isBlank(fieldLook) && raw(fieldLook) != repeated('\x1A', fieldLook.width);
    }
};

/// How money is written.
struct CompanyMoney : CompanyRecord {
    static constexpr int number = 14;
    static constexpr int mostDecimals = 5;
    static constexpr char setMark = '\xFF';

    static constexpr CharField mark{1};       ///< setMark, or the record does not count
    static constexpr CharField rounding{76};  ///< "N" for none
    static constexpr CharField decimals{77};
    static constexpr CharField decimalCharacter{78};
    static constexpr TextField currencySymbol{79, 2};
};

struct CompanyPrinting : CompanyRecord {
    static constexpr int number = 15;

    static constexpr CharField networkPrinting{80};  ///< "Y" for on
};

}  // namespace kova
