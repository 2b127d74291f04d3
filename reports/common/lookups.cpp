/*
 * Finds what a report prints for a passenger or airport code, with a fallback for codes not on
 * file. The free functions read the table at each call and return copies; the classes keep each
 * answer in a Memo, so a later change to the table does not show in them.
 */
#include "reports/common/lookups.h"

#include "records/airports.h"

namespace kova {

std::string paxNameOr(Table& passengers, std::string_view code, std::string_view otherwise) {
    const std::optional<PassengerRec> passenger = findPax(passengers, code);
    return std::string(passenger ? (*passenger)[PassengerRec::name] : otherwise);
}

std::optional<std::string> ownDepartment(Table& passengers, std::string_view code) {
    const std::optional<PassengerRec> passenger = findPax(passengers, code);
    if (!passenger) return std::nullopt;
    return std::string((*passenger)[PassengerRec::companyDept]);
}

// A code that is not on file is remembered too, as an empty optional, so it costs one search as
// well. The reference stays valid while other codes are added.
const std::optional<PassengerRec>& PassengerLookups::find(std::string_view code) {
    return known_.of(code, [&](std::string_view bytes) { return findPax(passengers_, bytes); });
}

std::string_view PassengerLookups::nameOr(std::string_view code, std::string_view otherwise) {
    const std::optional<PassengerRec>& passenger = find(code);
    return passenger ? (*passenger)[PassengerRec::name] : otherwise;
}

std::string cityOf(Table& airports, std::string_view code) {
    const std::optional<AirportRec> airport = findAirport(airports, code);
    return std::string(airport ? (*airport)[AirportRec::city] : code);
}

std::string_view CityLookups::cityOf(std::string_view code) {
    // The qualifier is needed: inside the class, plain cityOf names the member, which hides the
    // free function.
    return known_.of(code, [&](std::string_view bytes) { return kova::cityOf(airports_, bytes); });
}

}  // namespace kova
