/*
 * Lays out the passenger and client records and declares how their tables are opened and searched.
 * Most positions are fixed, but a passenger's company and department share one field that is
 * divided by widths passed in at run time. The find functions read a Table's records as the type
 * that belongs to it.
 */
#pragma once

#include <optional>
#include <string_view>

#include "records/company.h"
#include "toolkit/tables/table.h"

namespace kova {

/// A passenger's standing for the valuation of personal flights.
enum class PaxClass : char { Unknown = ' ', ControlEmployee = 'C', Employee = 'E', NonEmployee = 'N' };

/// One passenger of PASSEN.DAT.
struct PassengerRec : Record<150> {
    static constexpr TextField code{1, 5};
    static constexpr TextField name{6, 27};
    static constexpr TextField companyDept{33, 14};  ///< divided as the company's PaxWidths say
    static constexpr TextField employeeClass{47, 1};
    static constexpr TextField phone{48, 12};
    static constexpr TextField alternatePhone{60, 12};
    static constexpr TextField nationality{72, 12};
    static constexpr TextField birthDate{84, 8};
    static constexpr TextField passport{92, 12};
    static constexpr TextField weight{104, 6};
    static constexpr TextField spare{110, 41};

    static constexpr TextField company(const PaxWidths& widths) {
        return {companyDept.position, widths.company};
    }
    // Begins where the company ends: with widths 8 and 6, the company takes positions 33 to 40 and
    // the department 41 to 46.
    static constexpr TextField department(const PaxWidths& widths) {
        return {companyDept.position + widths.company, widths.department};
    }

    // The letter is cast as it stands: a blank gives Unknown, and a letter outside the enumeration
    // gives a value that has no name.
    PaxClass paxClass() const { return static_cast<PaxClass>((*this)[employeeClass].front()); }
};

/// One client of CLIENTS.KQ, to whom flights are quoted.
struct ClientRec : Record<400> {
    static constexpr TextField code{1, 5};
    static constexpr TextField name{6, 30};
    static constexpr TextField contact{36, 20};
    static constexpr TextField phone{56, 12};
    static constexpr TextField needsCopilot{68, 1};
    static constexpr TextField spare{69, 332};
};

Table openPassen(Console& console, Files& files, const PaxWidths& widths);
Table openClients(Console& console, Files& files);

// Both tables have the C++ type Table, so the compiler cannot tell if a client table is passed
// here.
inline std::optional<PassengerRec> findPax(Table& passengers, std::string_view code) {
    return passengers.find<PassengerRec>(code);
}

inline std::optional<ClientRec> findClient(Table& clients, std::string_view code) {
    return clients.find<ClientRec>(code);
}

}  // namespace kova
