#include "reports/common/lookups.h"

#include <utility>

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

const std::optional<PassengerRec>& PassengerLookups::find(std::string_view code) {
    const auto remembered = [&](auto& known, auto key) -> const std::optional<PassengerRec>& {
        const auto [found, added] = known.try_emplace(std::move(key));
        if (added) found->second = findPax(passengers_, code);
        return found->second;
    };
    if (const std::optional<std::uint64_t> packed = packedCode(code)) return remembered(known_, *packed);
    return remembered(longer_, std::string(code));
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
    const auto remembered = [&](auto& known, auto key) -> std::string_view {
        const auto [found, added] = known.try_emplace(std::move(key));
        if (added) found->second = kova::cityOf(airports_, code);
        return found->second;
    };
    if (const std::optional<std::uint64_t> packed = packedCode(code)) return remembered(known_, *packed);
    return remembered(longer_, std::string(code));
}

}  // namespace kova
