#include <algorithm>
#include <set>

#include "records/aircraft.h"
#include "toolkit/values/numbers.h"
#include "tools/installation.h"

namespace kova {
namespace {

constexpr int mostEngines = 4;

/// A crewmember's types are looked up by the type code and an aircraft's by the key. Flights count towards a
/// crewmember's time in a type only where the two agree, so both are the designator.
AircraftTypeRec typeOf(std::string_view line) {
    using R = AircraftTypeRec;
    const auto [designator, afterDesignator] = firstWord(line);
    const auto [kind, afterKind] = firstWord(afterDesignator);
    const auto [engines, description] = firstWord(afterKind);
    if (description.empty()) throw SourceMistake("expected DESIGNATOR KIND ENGINES DESCRIPTION");
    oneOf(kind, "JT PT PS HT HP");

    R type;
    type.set(R::typeCode, upper(textWithin(designator, 1, R::typeCode.width)));
    type.set(R::key, type[R::typeCode]);
    type.set(R::engineKind, upper(kind));
    type.set(R::engineCount, decimalText(numberWithin(engines, 1, mostEngines)));
    type.set(R::description, upper(textWithin(description, 1, R::description.width)));
    return type;
}

}  // namespace

std::string packAircraftTypes(const Source& source) {
    std::vector<AircraftTypeRec> types;
    std::set<std::string> designators;
    source.forEachLine([&](std::string_view line) {
        const std::string designator = trim(types.emplace_back(typeOf(line))[AircraftTypeRec::key]);
        if (!designators.insert(designator).second) throw SourceMistake(designator + " is listed twice");
    });
    std::ranges::stable_sort(types, {},
                             [](const AircraftTypeRec& type) { return type[AircraftTypeRec::description]; });

    std::string bytes;
    for (const AircraftTypeRec& type : types) bytes += type.bytes();
    return bytes;
}

}  // namespace kova
