/*
 * Opens the tables of aircraft and aircraft types, and derives from a registration the names of
 * the files that belong to one aircraft. The table definitions take their field positions from the
 * record structs, so the layout is kept in one place.
 */
#include "records/aircraft.h"

#include "toolkit/values/numbers.h"

namespace kova {

int AircraftRec::seatCount() const {
    // The result is not limited in any way. maxPax clamps it to between 0 and 18 before it is used
    // as a number of passenger slots.
    return roundToInt(valueOf((*this)[seats]));
}

AircraftFileNames acftFileNames(std::string_view registration) {
    const std::string stem = trim(registration);
    // A stem that already has eight characters carries its letter in the extension.
    const auto lettered = [&](char letter) {
        // N123AB with the letter a gives N123ABa.dat, while the eight characters of N1234567 give
        // N1234567.ada, which keeps the stem at eight.
        return stem.size() < 8 ? join(stem, letter, ".dat") : join(stem, '.', letter, "da");
    };
    // The values fill AircraftFileNames by position. All are strings, so a swapped pair would
    // compile and send records to the wrong file.
    return {stem + ".dat", lettered('a'), lettered('x'), lettered('d'),
            stem + ".cft", stem + ".PUR", stem + ".inc"};
}

Table openAircraft(Console& console, Files& files) {
    using R = AircraftRec;
    // The fields cover the 200 bytes without a gap. The times block is listed as one field of 109
    // characters, although the record also reads it as ten binary totals and two dates.
    TableDef definition{
        .fileName = "AIRCRAFT.DAT",
        .recLen = R::length,
        .fields = {{R::registration},
                   {R::typeText},
                   {R::typeCode},
                   {R::seats},
                   {R::emptyWeight},
                   {R::landingWeight},
                   {R::grossWeight},
                   {R::fuelCapacity},
                   {R::fuelPerHour},
                   {R::cruiseSpeed},
                   {R::range},
                   {R::typicalLoad},
                   {R::maxEndurance},
                   {R::hobbs},
                   {R::fuelUnit},
                   {R::chargeBasis},
                   {R::chargeToMode},
                   {R::rate},
                   {R::timesBlock}},
        .marked = true,
        .view = {.row = 17, .col = 42, .height = 10, .shown = 2, .nAsk = 2, .name = "REGISTRATION"},
    };
    return {console, files, std::move(definition)};
}

Table openATypes(Console& console, Files& files) {
    using R = AircraftTypeRec;
    TableDef definition{
        .fileName = std::string(aircraftTypesFile),
        .recLen = R::length,
        .fields = {{R::typeCode}, {R::key}, {R::description}, {R::engineKind}, {R::engineCount}, {R::spare}},
        .sortFld = 3,
        .supplied = true,
        .view = {.row = 2, .col = 32, .height = 10, .shown = 3, .options = "2789R"},
    };
    return {console, files, std::move(definition)};
}

}  // namespace kova
