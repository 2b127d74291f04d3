/*
 * Opens the airport table and decides when two airport codes mean the same place, given that a
 * code may be written with or without its leading K. Single lookups try the longer forms in the
 * table, pairs are compared directly, and reports use a key padded with K to the full four
 * characters. The two key functions must give the same characters for the same code.
 */
#include "records/airports.h"

#include <algorithm>
#include <cassert>

namespace kova {
namespace {

bool isShort(std::string_view trimmedCode) {
    return lengthOf(trimmedCode) < AirportRec::code.width;
}

std::string_view withoutBlanksAround(std::string_view code) {
    // For a code of blanks alone the search finds nothing, and the minimum turns that into
    // removing the whole text. The line below then returns an empty view.
    code.remove_prefix(std::min(code.find_first_not_of(' '), code.size()));
    return code.substr(0, code.find_last_not_of(' ') + 1);
}

}  // namespace

Table openAirports(Console& console, Files& files) {
    using R = AirportRec;
    // sortFld counts the fields from 1, so 2 is the city, as the sort name says.
    TableDef definition{
        .fileName = "AIRPORTS.DAT",
        .recLen = R::length,
        .fields =
            {
                {R::code, "L0", "ENTER AIRPORT CODE : "},
                {R::city, "L1", "ENTER CITY NAME FOR \\1 : "},
                {R::latitude, "L114", "ENTER LATITUDE (E.G. N 3950.1) FOR \\1 : "},
                {R::longitude, "L115", "ENTER LONGITUDE (E.G. W 8852.1) FOR \\1 : "},
                {R::elevation, "R03", "ENTER AIRPORT ELEVATION FOR \\1 : "},
                {R::runway, "R03", "ENTER LONGEST RUNWAY FOR \\1 : "},
                {R::timeZone, "R0", "ENTER TIME ZONE FOR \\1 : "},
                {R::magneticVariation, "R0", "ENTER MAGNETIC VARIANCE FOR \\1 : "},
                {R::spare},
            },
        .sortFld = 2,
        .indexed = true,
        .view = {.row = 5,
                 .col = 13,
                 .height = 15,
                 .shown = 7,
                 .nAsk = 8,
                 .name = "AIRPORT CODE",
                 .sortName = "CITY NAME"},
    };
    return {console, files, std::move(definition)};
}

std::optional<AirportRec> findAirport(Table& airports, std::string_view code) {
    if (isBlank(code)) return std::nullopt;
    std::optional<AirportRec> airport = airports.find<AirportRec>(code);
    // The code as given is tried first, so an exact record wins. After that one K is added at a
    // time until a record is found or the code has four characters: ORD leads to KORD, and OR to
    // KOR and then KKOR.
    for (std::string tried = trim(code); !airport && isShort(tried);) {
        tried.insert(0, "K");
        airport = airports.find<AirportRec>(tried);
    }
    return airport;
}

bool airportMatch(std::string_view one, std::string_view other) {
    if (one == other) return true;
    const std::string first = trim(one);
    const std::string second = trim(other);
    // Only a single K is allowed for here, so OR matches KOR but not KKOR. The padded keys of all
    // three are equal, which means that equal keys alone don't prove a match.
    return (isShort(first) && 'K' + first == second) || (isShort(second) && 'K' + second == first);
}

std::string airportKey(std::string_view code) {
    // A report works this out for every leg, so the key is put together in one text.
    code = withoutBlanksAround(code);
    // ORD becomes KORD, and a blank code becomes KKKK. A code longer than four characters gets no
    // padding and is kept whole, because the maximum stops the count from going negative.
    std::string key(std::max(AirportRec::code.width - lengthOf(code), 0), 'K');
    return key.append(code);
}

std::array<char, AirportRec::code.width> shortAirportKey(std::string_view code) {
    // The caller must keep to this length, counted with any blanks. With a longer code the
    // unsigned subtraction below could wrap round and the fill would run past the array.
    assert(lengthOf(code) <= AirportRec::code.width);
    code = withoutBlanksAround(code);
    std::array<char, AirportRec::code.width> key;
    const std::size_t pad = key.size() - code.size();
    // The array starts out uninitialised. The padding and the copied code together fill all of its
    // characters.
    std::fill_n(key.begin(), pad, 'K');
    std::ranges::copy(code, key.begin() + static_cast<std::ptrdiff_t>(pad));
    return key;
}

}  // namespace kova
