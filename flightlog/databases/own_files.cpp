#include "flightlog/databases/own_files.h"

#include <algorithm>
#include <array>
#include <vector>

namespace kova {
namespace {

/// The system's files whose extension is one that an aircraft's files have too.
constexpr std::array<std::string_view, 11> systemFiles{
    "AIRCRAFT.DAT", "AIRPORTS.DAT", "ATYPES.DAT",   "CHGRATES.DAT", "CREW.DAT",    "LEGTYPES.DAT",
    "OPSTALLY.DAT", "PASSEN.DAT",   "REASONCD.DAT", "SIFL.DAT",     "STDCHARG.DAT"};

/// What an aircraft's other files add to the stem of its trip file.
constexpr std::string_view fileLetters = "AXD";

std::string refusal(std::string_view reason) {
    return join(reason, ".  Press a key.");
}

/// Says which characters a plain name refuses: those that a name field lets the user type, and `|`.
std::string notPlain(std::string_view items) {
    return refusal(join(items, R"( name files: blanks and "*+,./:;<=>?[\]| are refused)"));
}

std::vector<std::string> filesOf(std::string_view registration) {
    const AircraftFileNames names = acftFileNames(registration);
    return {upper(names.tripFileName), upper(names.aFileName), upper(names.xFileName),
            upper(names.dFileName)};
}

bool ownsFile(std::string_view registration, const std::string& name) {
    return std::ranges::count(filesOf(registration), name) > 0;
}

/// The type file of any crewmember there is or may be.
bool isCrewTypeFile(const std::string& name) {
    for (int length = 1; length <= CrewRec::code.width; ++length) {
        if (name == crewTypeFileName(mid(name, 1, length))) return true;
    }
    return false;
}

bool isSystemFile(const std::string& name) {
    return std::ranges::count(systemFiles, name) > 0 || isCrewTypeFile(name);
}

/// The registrations in the database, except one.
std::vector<std::string> fleetWithout(const Table& aircraft, std::string_view leftOut) {
    std::vector<std::string> fleet;
    for (int number = 1, count = aircraft.count(); number <= count; ++number) {
        const std::string registration = aircraft.get<AircraftRec>(number)[AircraftRec::registration];
        if (registration != leftOut) fleet.push_back(trim(registration));
    }
    return fleet;
}

/// The registrations one file letter away that have logsheets, which outlast their aircraft.
std::vector<std::string> neighboursWithLogsheets(Files& files, const std::string& stem) {
    std::vector<std::string> neighbours{mid(stem, 1, lengthOf(stem) - 1)};
    if (lengthOf(stem) < AircraftRec::registration.width) {
        for (const char letter : fileLetters) neighbours.push_back(stem + letter);
    }
    std::erase_if(neighbours, [&](const std::string& other) { return !hasLogsheets(files, other); });
    return neighbours;
}

std::optional<std::string> clashWith(const std::vector<std::string>& aircraft, const std::string& name) {
    for (const std::string& other : aircraft) {
        if (ownsFile(other, name)) {
            return refusal(join("Its file ", name, " would be a file of aircraft ", other));
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> registrationFault(TripKeep& app, std::string_view registration,
                                             std::string_view former) {
    if (!isPlainName(registration)) return notPlain("Registrations");
    std::vector<std::string> others = fleetWithout(app.aircraft, former);
    std::ranges::copy(neighboursWithLogsheets(app.files, trim(registration)), std::back_inserter(others));
    for (const std::string& name : filesOf(registration)) {
        if (isSystemFile(name)) return refusal(join("Its file ", name, " would be one of the system's own"));
        if (auto clash = clashWith(others, name)) return clash;
    }
    return std::nullopt;
}

std::optional<std::string> crewCodeFault(TripKeep& app, std::string_view code) {
    if (!isPlainName(code)) return notPlain("Crew codes");
    return clashWith(fleetWithout(app.aircraft, ""), upper(crewTypeFileName(code)));
}

bool hasLogsheets(Files& files, std::string_view registration) {
    // Every save writes the last-update file, and no other registration can have its name.
    return isPlainName(registration) && files.exists(acftFileNames(registration).cftFileName);
}

}  // namespace kova
