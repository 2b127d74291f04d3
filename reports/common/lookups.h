#pragma once

// What the reports print in place of a code.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "records/airports.h"
#include "records/passengers.h"
#include "reports/common/memo.h"
#include "toolkit/tables/table.h"

namespace kova {

/// A passenger's name, or `otherwise` for a code that is not on file.
std::string paxNameOr(Table& passengers, std::string_view code, std::string_view otherwise);
/// A passenger's own company and department; nothing for a code that is not on file.
std::optional<std::string> ownDepartment(Table& passengers, std::string_view code);
/// A code of at most seven bytes as one number that tells it from every other such code, for the tables of
/// the codes that a report meets; nothing for a longer code.
inline std::optional<std::uint64_t> packedCode(std::string_view code) {
    constexpr std::size_t mostBytes = 7;
    if (code.size() > mostBytes) return std::nullopt;
    std::uint64_t packed = code.size();
    for (const char character : code) packed = packed << 8 | static_cast<unsigned char>(character);
    return packed;
}

/// The passengers that a report names, each looked up once: it meets the same few many times.
class PassengerLookups {
public:
    explicit PassengerLookups(Table& passengers) : passengers_(passengers) {}

    /// The passenger's record; nothing for a code that is not on file. The code is as wide as a passenger's.
    const std::optional<PassengerRec>& find(std::string_view code);
    /// As paxNameOr, as a view that lasts as long as these lookups and `otherwise` do.
    std::string_view nameOr(std::string_view code, std::string_view otherwise);

private:
    Table& passengers_;
    Memo<std::optional<PassengerRec>, PassengerRec::code.width> known_;
};

/// An airport's city, or the code itself when it is not on file.
std::string cityOf(Table& airports, std::string_view code);
/// The cities of the airports that a report names, each looked up once: a wide report names two on every leg.
class CityLookups {
public:
    explicit CityLookups(Table& airports) : airports_(airports) {}

    /// As cityOf, as a view that lasts as long as these lookups.
    std::string_view cityOf(std::string_view code);

private:
    Table& airports_;
    Memo<std::string, AirportRec::code.width> known_;
};

}  // namespace kova
