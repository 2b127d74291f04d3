#pragma once

// The leg that is open on the passenger screen, and how it is drawn.

#include <optional>
#include <string>

#include "flightlog/charging/pax_grid.h"

namespace kova {

inline constexpr int firstGridRow = 17;
inline constexpr int settingsCol = 64;  ///< of the leg's figures and charge settings

/// The columns of a passenger's row.
namespace paxCol {
inline constexpr int number = 3;
inline constexpr int code = 6;
inline constexpr int name = 13;
inline constexpr int purpose = 37;
inline constexpr int method = 40;
inline constexpr int reason = 43;
inline constexpr int chargeTo = 47;
inline constexpr int charge = 71;

constexpr int companyDept(bool charging) {
    return charging ? 54 : purpose;
}
}  // namespace paxCol

inline constexpr int chargeWidth = 8;

/// The leg that the user is at, and the user's place among its passengers.
struct OpenLeg : ChargedLeg {
    Logsheet& sheet;
    const RateTables& rates;
    int legNo = 1;
    int top = 1;        ///< the passenger on the first grid row
    int passenger = 1;  ///< the current one

    TripKeep& program() const { return sheet.program; }
    bool charging() const { return program().company.chgPax; }
    TripLeg& record() const { return sheet.trip.leg(legNo).record; }
    int legType() const { return record()[TripLeg::legType]; }

    int seats() const { return static_cast<int>(grid.rows.size()); }
    int visibleRows() const { return charging() ? 6 : 7; }
    int screenRow(int number) const { return firstGridRow + number - top; }
    PaxRow& current() { return grid.rows.at(passenger - 1); }
};

/// A stored letter as the text of its field, and back.
template <class Letter>
std::string textOf(Letter letter) {
    return {static_cast<char>(letter)};
}
template <class Letter>
Letter letterIn(const Field& field) {
    return static_cast<Letter>(field.text.front());
}

/// A charge as its field shows it: blank while there is none, and without decimals where they don't fit.
std::string chargeText(std::optional<double> charge, const MoneyFormat& money);

/// Draws the background with the leg's airports, figures and settings, and warns of figures that it lacks.
void showLegHeader(const OpenLeg& leg);
/// Draws the leg's charge settings.
void showLegChg(const OpenLeg& leg);
/// Draws the type of the leg.
void legTypeLine(const OpenLeg& leg);
/// Draws the visible passengers, the totals and the current passenger's final destination.
void paxRows(const OpenLeg& leg);

/// Works out the leg's charges afresh, and draws all that may have changed with them.
void recharge(OpenLeg& leg);

}  // namespace kova
