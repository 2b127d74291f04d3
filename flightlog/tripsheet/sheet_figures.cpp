/*
 * Turns the charged legs of a trip into the figures the sheet prints. chargeTrip works the charges
 * out, and a Gatherer then walks the legs once, making a SheetLeg of each and filing the seats of
 * assessed legs under accounts, one for each passenger and department charged. Where the party of
 * a leg is on board, its row repeats charges listed on other rows, and that part is noted on the
 * seat so that the totals count it once. The Account methods at the end add up what the seats
 * count.
 */
#include "flightlog/tripsheet/sheet_figures.h"

#include <algorithm>
#include <utility>

#include "flightlog/charging/pax_grid.h"
#include "toolkit/values/numbers.h"

namespace kova {
namespace {

/// The legs as they are charged. Where the company charges nobody, amounts stored earlier do not count.
std::vector<ChargedLeg> chargedLegs(const Logsheet& sheet) {
    std::vector<ChargedLeg> legs = chargeTrip(sheet);
    if (sheet.program.company.chgPax) return legs;
    // An emptied charge reads as 0 when the seats are made. It does not equal a party total of 0
    // either, so listedTwice finds no party row on such a leg.
    for (ChargedLeg& leg : legs) {
        leg.grid.partyTotal = 0;
        for (PaxRow& row : leg.grid.rows) row.charge.reset();
    }
    return legs;
}

double listedCharges(const PaxGrid& grid) {
    double total = 0;
    for (const PaxRow& row : grid.rows) total += row.charge.value_or(0);
    return total;
}

/// The row of a party who is on board shows all that the party owes, and so what other rows charge to the
/// party as well. Gives that row with the part of its charge that is listed twice.
std::pair<const PaxRow*, double> listedTwice(const ChargedLeg& leg, const MoneyFormat& money) {
    const PaxGrid& grid = leg.grid;
    // The code alone is not enough: the row must also show the very amount of the party's total.
    // The first such row is taken.
    const auto partyRow = std::ranges::find_if(grid.rows, [&](const PaxRow& row) {
        return row.code == leg.settings.partyCode && row.charge == grid.partyTotal;
    });
    if (partyRow == grid.rows.end()) return {nullptr, 0};
    // Say the leg charges 300 and another passenger's 100 of it goes to the party. The party's row
    // shows 300, the rows list 400, and 400 - 300 = 100 is listed twice. The party's seat then
    // counts 200 and the other 100, which is 300 again.
    return {&*partyRow, billed(listedCharges(grid) - grid.totalCharges, money)};
}

Department departmentOf(const PassengerRec& passenger) {
    return {.text = std::string(passenger[PassengerRec::companyDept])};
}

class Gatherer {
public:
    explicit Gatherer(const Logsheet& sheet)
        : sheet_(sheet), program_(sheet.program), reasons_(reasonOpen(program_.console, program_.files)) {}

    // Can be called only on a temporary or moved Gatherer, because it gives its figures away at
    // the end.
    SheetFigures gather() && {
        int legNo = 0;
        for (const ChargedLeg& charged : chargedLegs(sheet_)) {
            // The leg is added before the test, so unassessed legs keep their place and leg n
            // stays at index n - 1. Their seats are not gathered.
            if (!figures_.legs.emplace_back(legOf(++legNo, charged)).assessed) continue;
            const auto [partyRow, twice] = namesParty(charged.settings.mode)
                                               ? listedTwice(charged, program_.money())
                                               : std::pair<const PaxRow*, double>{nullptr, 0};
            // The party's row is known by its address, so this loop must go over the rows
            // themselves and not over copies. With no such row the pointer is null and no seat is
            // reduced.
            for (const PaxRow& row : charged.grid.rows) {
                if (row.counts()) addSeat(legNo, charged.settings.mode, row, &row == partyRow ? twice : 0);
            }
        }
        return std::move(figures_);
    }

private:
    SheetLeg legOf(int legNo, const ChargedLeg& charged) {
        const TripLeg& record = sheet_.trip.leg(legNo).record;
        const LegChargeSettings& settings = charged.settings;
        const LegFigures flown = legFigures(sheet_.trip, legNo);
        const int legType = record[TripLeg::legType];
        const auto passengers = static_cast<int>(std::ranges::count_if(charged.grid.rows, &PaxRow::counts));
        // A basis that is itself a unit of distance decides the unit; otherwise the company's own
        // is used. The casts rely on both enumerations using the same letters.
        const DistUnit unit =
            distUnitOf(static_cast<char>(settings.basis)).value_or(program_.company.distUnit);
        const float hours = settings.basis == ChargeBasis::BlockHour ? flown.blockTime : flown.flightTime;
        // Distance is rounded down, so 99.9 becomes 99, while hours are rounded to the hundredth.
        // An unknown leg type is stored as 0, but the test for assessed uses the type as recorded.
        // A leg without passengers is still assessed if its type takes names and its mode names a
        // party.
        return {
            .fromCity = cityOf(record[TripLeg::from]),
            .toCity = cityOf(record[TripLeg::to]),
            .legType = isLegType(legType) ? legType : 0,
            .passengers = passengers,
            .assessed =
                program_.legTypes.takesNames(legType) && (passengers > 0 || namesParty(settings.mode)),
            .unit = unit,
            .distance =
                floorToInt(inUnitOf(static_cast<ChargeBasis>(unit), static_cast<float>(flown.distance))),
            .hours = roundToInt(shiftPoint(hours, 2)) / 100.0,
            .basis = settings.basis,
            .rate = charged.rate,
            .mode = settings.mode,
            .party = partyOf(charged),
        };
    }

    std::string cityOf(std::string_view code) {
        const std::optional<AirportRec> airport = findAirport(program_.airports, code);
        // An airport not on file shows its code, padded to the same width as a city.
        return leftJustify(airport ? (*airport)[AirportRec::city] : code, AirportRec::city.width);
    }

    std::optional<SheetParty> partyOf(const ChargedLeg& leg) {
        const ChargeTo mode = leg.settings.mode;
        if (!hasParty(mode)) return std::nullopt;
        SheetParty party{.total = leg.grid.partyTotal};
        if (namesParty(mode)) {
            party.code = leg.settings.partyCode;
            // What the party owes beyond the listed rows: with 300 charged and rows listing 100,
            // 200 is left. It is kept here because no seat carries it.
            party.remainder = billed(leg.grid.totalCharges - listedCharges(leg.grid), program_.money());
        } else if (!leg.grid.rows.empty()) {
            // The first row speaks for the requestor: its charge-to code if filled in, else the
            // passenger's own. The remainder stays 0.
            const PaxRow& requestor = leg.grid.rows.front();
            party.code = isBlank(requestor.chargeTo) ? requestor.code : requestor.chargeTo;
        }
        party.payer = mode == ChargeTo::Client ? client(party.code) : passenger(party.code);
        return party;
    }

    std::optional<Payer> client(std::string_view code) {
        const std::optional<ClientRec> found = findClient(program_.clients(), code);
        if (!found) return std::nullopt;
        const std::string_view name = (*found)[ClientRec::name];
        // Padded to the length of a department, since charges are later gathered by comparing
        // these texts exactly.
        return Payer{std::string(name), {.text = leftJustify(name, DeptText::length), .isClient = true}};
    }

    std::optional<Payer> passenger(std::string_view code) {
        const std::optional<PassengerRec> found = findPax(program_.passengers, code);
        if (!found) return std::nullopt;
        return Payer{std::string((*found)[PassengerRec::name]), departmentOf(*found)};
    }

    void addSeat(int legNo, ChargeTo mode, const PaxRow& row, double alsoListed) {
        SheetSeat seat{.legNo = legNo,
                       .purpose = row.purpose,
                       .method = row.method,
                       .reason = row.reason,
                       .chargeTo = isBlank(row.chargeTo) ? row.code : row.chargeTo,
                       .charge = row.charge.value_or(0),
                       .alsoListed = alsoListed};
        // An unknown reason leaves the text unset, and the leg page then prints a line to write
        // on.
        if (const auto reason = reasons_.find<ReasonRec>(row.reason)) {
            seat.reasonText = (*reason)[ReasonRec::comment];
        }

        // Without a charge-to code, the seat falls to the passenger even on a leg charged to a
        // client.
        const bool toClient = mode == ChargeTo::Client && !isBlank(row.chargeTo);
        // SIFL seats look their code up among the passengers, also on a client's leg.
        seat.payer =
            toClient && row.method != ChargeMethod::Sifl ? client(seat.chargeTo) : passenger(seat.chargeTo);
        Department department{.text = row.companyDept, .isClient = toClient};
        // With nobody named, the passenger pays, from his own company and department.
        if (isBlank(row.chargeTo) && seat.payer) department = seat.payer->department;
        // The seat is moved away here, so everything that reads it has to come before.
        accountOf(row.code, department).seats.push_back(std::move(seat));
    }

    // One passenger charged to two departments gets two accounts. The reference returned holds
    // only until the next account is added, as the vector may then move its contents.
    Account& accountOf(const std::string& code, const Department& department) {
        for (Account& account : figures_.accounts) {
            if (account.code == code && account.department.text == department.text) return account;
        }
        // The code stands in for the name until the file supplies one that is not blank.
        Account account{
            .code = code, .name = leftJustify(code, PassengerRec::name.width), .department = department};
        if (const std::optional<PassengerRec> found = findPax(program_.passengers, code)) {
            if (!found->isBlank(PassengerRec::name)) account.name = (*found)[PassengerRec::name];
            account.paxClass = found->paxClass();
            account.ownDepartment = departmentOf(*found);
        }
        return figures_.accounts.emplace_back(std::move(account));
    }

    const Logsheet& sheet_;
    TripKeep& program_;
    Table reasons_;
    SheetFigures figures_;
};

}  // namespace

bool Account::uses(ChargeMethod method) const {
    return std::ranges::find(seats, method, &SheetSeat::method) != seats.end();
}

double Account::total() const {
    double sum = 0;
    // Adds counted() and not charge, so a party's row of 300 with 100 listed elsewhere adds 200.
    for (const SheetSeat& seat : seats) sum += seat.counted();
    return sum;
}

double Account::totalLessSifl() const {
    double sum = 0;
    for (const SheetSeat& seat : seats) {
        if (seat.method != ChargeMethod::Sifl) sum += seat.counted();
    }
    return sum;
}

bool SheetFigures::hasPassengers() const {
    return std::ranges::any_of(legs, [](const SheetLeg& leg) { return leg.passengers > 0; });
}

SheetFigures sheetFigures(const Logsheet& sheet) {
    return Gatherer(sheet).gather();
}

}  // namespace kova
