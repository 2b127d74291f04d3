#pragma once

#include "records/aircraft.h"
#include "toolkit/files/record.h"

namespace kova {

// Each of these is stored as its letter. A stored byte may be none of those named.

/// What the aircraft's rate is multiplied by.
enum class ChargeBasis : char {
    None = ' ',
    BlockHour = 'B',
    CityPair = 'C',
    FlightHour = 'F',
    Kilometre = 'K',
    NauticalMile = 'N',
    StatuteMile = 'S',
    FlatRate = 'X',
};

/// Who carries a leg's charge.
enum class ChargeTo : char {
    None = ' ',
    Authorizer = 'A',
    Client = 'C',
    Group = 'G',  ///< each company and department an equal share
    EachInFull = 'N',
    Requestor = 'R',  ///< the first passenger
    Split = 'S',      ///< each passenger an equal share
};

/// How one passenger's charge is worked out.
enum class ChargeMethod : char {
    None = ' ',
    CityPair = 'C',
    Normal = 'N',
    PointToPoint = 'P',
    Sifl = 'S',
    UserDefined = 'U',
    Exempt = 'X',
};

enum class Purpose : char { None = ' ', Business = 'B', Civic = 'C', Personal = 'P' };

/// How one leg is charged, in the aircraft's passenger charge file. The amounts are in the leg's TripXLeg.
struct ChgRec : Record<544> {
    static constexpr int entryLength = 28;

    static constexpr TextField registration{1, 8};
    static constexpr TextField date{9, 6};  ///< the numeric date's digits
    static constexpr TextField logNumber{15, 5};
    static constexpr TextField legNumber{20, 2};
    static constexpr LetterField<ChargeBasis> basis{22};
    static constexpr LetterField<ChargeTo> chargeToMode{23};
    static constexpr TextField rate{24, 8};
    static constexpr TextField directCosts{32, 8};

    // One entry for each passenger slot of the leg.
    static constexpr Repeated<LetterField<Purpose>> purpose{{40}, paxSlots, entryLength};
    static constexpr Repeated<LetterField<ChargeMethod>> method{{41}, paxSlots, entryLength};
    static constexpr Repeated<TextField> reason{{42, 2}, paxSlots, entryLength};
    static constexpr Repeated<TextField> chargeTo{{44, 5}, paxSlots, entryLength};
    static constexpr Repeated<TextField> companyDept{{49, 14}, paxSlots, entryLength};
    static constexpr Repeated<TextField> finalDestination{{63, 4}, paxSlots, entryLength};
};

}  // namespace kova
