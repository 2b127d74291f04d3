#pragma once

// What a trip sheet says, apart from how it is laid out.
//
// Every amount that a trip charges is counted in exactly one place: the charge of a seat, or the remainder of
// a leg's party. The leg pages list the charges as the passenger screen shows them, and the summaries add up
// what each of them counts, so the two cannot differ.

#include <optional>
#include <string>
#include <vector>

#include "flightlog/logsheet/logsheet.h"

namespace kova {

/// The 14 characters under which charges are gathered.
struct Department {
    std::string text = blanks(DeptText::length);
    bool isClient = false;  ///< the text is a client's name, which has no company and department parts
};

/// A passenger or a client who is charged.
struct Payer {
    std::string name;
    Department department;
};

/// One passenger on one leg.
struct SheetSeat {
    int legNo = 0;
    Purpose purpose = Purpose::None;
    ChargeMethod method = ChargeMethod::None;
    std::string reason;
    std::optional<std::string> reasonText;
    std::string chargeTo;
    std::optional<Payer> payer;  ///< whom chargeTo stands for, if that is known
    double charge = 0;
    /// The part of the charge that other seats of the leg show as well: an authorizer or client on board is
    /// shown all that the party owes, the charges typed for others included.
    double alsoListed = 0;

    double counted() const { return charge - alsoListed; }
};

/// The flights of one passenger that are charged to one department.
struct Account {
    std::string code;
    std::string name;  ///< the code, for a passenger who has no name on file
    PaxClass paxClass = PaxClass::Unknown;
    Department department;
    std::optional<Department> ownDepartment;
    std::vector<SheetSeat> seats;  ///< in the order of the legs

    bool uses(ChargeMethod method) const;
    double total() const;
    /// The total without the SIFL values, which are income to be taxed and not billed to anybody.
    double totalLessSifl() const;
};

/// The authorizer, client or requestor of a leg.
struct SheetParty {
    std::string code;
    std::optional<Payer> payer;
    double total = 0;
    double remainder = 0;  ///< the part of the total that no seat shows
};

struct SheetLeg {
    std::string fromCity;
    std::string toCity;
    int legType = 0;  ///< 0 when it is none of the seven
    int passengers = 0;
    bool assessed = false;  ///< somebody can be charged for the leg

    DistUnit unit = DistUnit::NauticalMiles;
    int distance = 0;  ///< in that unit
    double hours = 0;  ///< the time that is charged, to the hundredth

    ChargeBasis basis = ChargeBasis::None;
    double rate = 0;
    ChargeTo mode = ChargeTo::None;
    std::optional<SheetParty> party;
};

struct SheetFigures {
    std::vector<SheetLeg> legs;
    std::vector<Account> accounts;  ///< in the order in which they were met

    /// Leg 1 to the trip's last.
    const SheetLeg& leg(int legNo) const { return legs.at(legNo - 1); }
    bool hasPassengers() const;
};

/// The figures of the open trip, with its charges worked out afresh. Changes nothing.
SheetFigures sheetFigures(const Logsheet& sheet);

}  // namespace kova
