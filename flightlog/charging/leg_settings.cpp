/*
 * Works out how a leg is charged by laying layers over one another: the aircraft's and the trip's
 * defaults, what the previous leg hands on, then the leg's own record. legSettings and
 * inheritedSettings call each other back to leg 1, so a result is computed from the logsheet on
 * each call and nothing is remembered in between. legCostAlloc then adds the trip's costs in the
 * form in which they were entered. Only releaseTripCharge writes to the logsheet.
 */
#include "flightlog/charging/leg_settings.h"

#include "flightlog/charging/leg_charge.h"

namespace kova {
namespace {

/// An amount for a rate or direct-cost field. One that is too wide gives up decimals.
std::string settingText(double amount, const MoneyFormat& money) {
    constexpr int width = ChgRec::rate.width;
    return leftJustify(dolDec(amount, width, money, Decimals::Forced).text, width);
}

/// Older files have other letters: "M" for the company's miles, "D" for distance and "H" for hours.
ChargeBasis presentBasis(ChargeBasis basis, DistUnit companyUnit) {
    switch (static_cast<char>(basis)) {
    case 'M': return static_cast<ChargeBasis>(companyUnit);
    case 'D': return ChargeBasis::NauticalMile;
    case 'H': return ChargeBasis::FlightHour;
    default: return basis;
    }
}

// The n-th item of flaggedCostItems goes with the trip's n-th include flag, so reordering that
// list would add up the wrong costs. The tax is decided by its percentage instead of a flag.
double includedTripCosts(const Trip& trip) {
    const auto cost = [&](CostItem item) { return trip.header.amount(TripHdr::cost(item)); };
    double total = 0;
    int flag = 0;
    for (const CostItem item : flaggedCostItems) {
        if (trip.extension.includes(++flag)) total += cost(item);
    }
    return cost(CostItem::TaxPercent) > 0 ? total + cost(CostItem::Tax) : total;
}

double includedLegCosts(const Trip& trip, int legNo) {
    double total = 0;
    for (int item = 1; item <= TripXLeg::costItem.count; ++item) {
        if (trip.extension.includes(item)) {
            total += trip.leg(legNo).extension.amount(TripXLeg::costItem(item));
        }
    }
    return total;
}

LegChargeSettings withTripCharge(LegChargeSettings settings, const Logsheet& sheet) {
    const Trip& trip = sheet.trip;
    const MoneyFormat& money = sheet.program.money();
    // Unlike paxChgDefault, this takes the trip's basis even when it is blank, and a rate of 0
    // too, so the aircraft's defaults do not show through.
    settings.basis = presentBasis(trip.extension[TripXHdr::chargeBasis], sheet.program.company.distUnit);
    const bool flat = settings.basis == ChargeBasis::FlatRate;
    settings.rate = settingText(flat ? trip.header.amount(TripHdr::cost(CostItem::TripCharge))
                                     : trip.extension.amount(TripXHdr::rate),
                                money);
    settings.directCosts = settingText(includedTripCosts(trip), money);
    return settings;
}

/// What one leg hands on to the next. A flat charge for the whole trip is made only once.
LegChargeSettings settingsAfter(const LegChargeSettings& before, const Trip& trip) {
    const bool chargedOnce =
        before.basis == ChargeBasis::FlatRate && costFormOf(trip) == CostForm::TripCharge;
    // Direct costs and party code are left at their defaults, because they are not handed on. With
    // a flat trip charge of 5000, leg 1 carries the 5000 and leg 2 gets zeroRate.
    return {.basis = before.basis,
            .rate = chargedOnce ? std::string(zeroRate) : before.rate,
            .mode = before.mode};
}

/// What a record says replaces what was inherited. A rate is inherited only together with its basis.
LegChargeSettings withOwn(LegChargeSettings settings, const ChgRec& own, DistUnit companyUnit) {
    const ChargeBasis inherited = settings.basis;
    if (!own.isBlank(ChgRec::basis)) settings.basis = presentBasis(own[ChgRec::basis], companyUnit);
    // With a new basis and no rate of its own, the leg's rate becomes blank. An inherited 500 per
    // flight hour would otherwise be charged as 500 per nautical mile.
    if (!own.isBlank(ChgRec::rate) || settings.basis != inherited) settings.rate = own[ChgRec::rate];
    if (!own.isBlank(ChgRec::chargeToMode)) settings.mode = own[ChgRec::chargeToMode];
    settings.directCosts = own[ChgRec::directCosts];
    return settings;
}

}  // namespace

CostForm costFormOf(const Trip& trip) {
    return costFormOf(trip.extension[TripXHdr::costOptions]);
}

std::optional<ChgRec> ownChargeRecord(const Logsheet& sheet, int legNo) {
    const TripLeg& leg = sheet.trip.leg(legNo).record;
    if (!leg.chargeRecordNumber() && leg[TripLeg::chargeRecord] != TripLeg::chargesUnsaved) {
        return std::nullopt;
    }
    // A leg whose record has been lost gets a blank one.
    const auto record = sheet.chargeWork.get<ChgRec>(legNo);
    return record.isBlank(ChgRec::registration) ? std::nullopt : std::optional(record);
}

LegChargeSettings paxChgDefault(const Logsheet& sheet) {
    const TripXHdr& trip = sheet.trip.extension;
    LegChargeSettings settings = defaultCharges(sheet.aircraft.record);
    if (const double rate = trip.amount(TripXHdr::rate); rate > 0) {
        settings.rate = settingText(rate, sheet.program.money());
    }
    if (!trip.isBlank(TripXHdr::chargeBasis)) settings.basis = trip[TripXHdr::chargeBasis];
    // Translated last, so that an older letter is covered whether it came from the aircraft or the
    // trip.
    settings.basis = presentBasis(settings.basis, sheet.program.company.distUnit);
    return settings;
}

LegChargeSettings inheritedSettings(const Logsheet& sheet, int legNo) {
    // Ends the recursion. Leg numbers start at 1, and a lower one would never get here.
    if (legNo == 1) return legCostAlloc(paxChgDefault(sheet), sheet, legNo);
    return settingsAfter(legSettings(sheet, legNo - 1), sheet.trip);
}

LegChargeSettings legCostAlloc(LegChargeSettings settings, const Logsheet& sheet, int legNo) {
    const Trip& trip = sheet.trip;
    const MoneyFormat& money = sheet.program.money();
    const CostForm form = costFormOf(trip);
    if (form == CostForm::PerLeg) settings.directCosts = settingText(includedLegCosts(trip, legNo), money);
    if (form != CostForm::TripCharge) return settings;
    if (legNo == 1) return withTripCharge(std::move(settings), sheet);
    if (!isLegType(trip.leg(legNo).record[TripLeg::legType])) {
        // Only a flat rate has to go, as it would bill the trip charge a second time; a rate per
        // hour or mile stays.
        if (settings.basis == ChargeBasis::FlatRate) settings.rate = zeroRate;
        settings.directCosts = blanks(ChgRec::directCosts.width);
    }
    return settings;
}

LegChargeSettings legSettings(const Logsheet& sheet, int legNo) {
    const TripLeg& leg = sheet.trip.leg(legNo).record;
    LegChargeSettings settings = inheritedSettings(sheet, legNo);
    const std::optional<ChgRec> own = ownChargeRecord(sheet, legNo);
    if (own) {
        settings = withOwn(std::move(settings), *own, sheet.program.company.distUnit);
    } else if (!leg.isBlank(TripLeg::chargeToMode)) {
        settings.mode = leg[TripLeg::chargeToMode];
    }

    if (settings.mode == static_cast<ChargeTo>('Y')) settings.mode = ChargeTo::Split;
    if (namesParty(settings.mode)) settings.partyCode = leg[TripLeg::partyCode];
    // With charging on, updPaxChg keeps the costs in the record, and what has been typed over them stands.
    const bool allocated = own && sheet.program.company.chgPax;
    return allocated ? settings : legCostAlloc(std::move(settings), sheet, legNo);
}

std::vector<LegChargeSettings> reallocatedSettings(const Logsheet& sheet) {
    std::vector<LegChargeSettings> legs;
    for (int legNo = 1; legNo <= sheet.trip.legCount(); ++legNo) {
        LegChargeSettings settings = legSettings(sheet, legNo);
        if (legNo > 1 && costFormOf(sheet.trip) == CostForm::TripCharge) {
            const LegChargeSettings usual = inheritedSettings(sheet, legNo);
            // A leg whose basis and rate equal what it would inherit from the stored data is taken
            // to follow the leg before it, and gets that leg's new values. If legs 1 and 2 both
            // hold 400 per hour and the trip's rate becomes 450, leg 1 changes to 450 and leg 2
            // follows; a leg 2 with 500 keeps it.
            if (settings.basis == usual.basis && settings.rate == usual.rate) {
                const LegChargeSettings now = settingsAfter(legs.back(), sheet.trip);
                settings.basis = now.basis;
                settings.rate = now.rate;
            }
        }
        // Needed although legSettings may have done it: for a leg with its own record and charging
        // on, that returned the stored costs.
        legs.push_back(legCostAlloc(std::move(settings), sheet, legNo));
    }
    return legs;
}

void releaseTripCharge(Logsheet& sheet) {
    std::optional<ChgRec> first = ownChargeRecord(sheet, 1);
    if (!first || costFormOf(sheet.trip) != CostForm::TripCharge) return;
    first->blank(ChgRec::directCosts);
    // A rate per hour or mile may stay, since it bills just this leg's own flying.
    if ((*first)[ChgRec::basis] == ChargeBasis::FlatRate) first->set(ChgRec::rate, zeroRate);
    sheet.chargeWork.put(1, *first);
}

}  // namespace kova
