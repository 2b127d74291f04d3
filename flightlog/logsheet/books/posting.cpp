/*
 * Decides which trips of a posting count towards a dated total and how the stored date of the
 * latest trip moves.
 */
#include "flightlog/logsheet/books/posting.h"

#include "toolkit/values/numbers.h"

namespace kova {
namespace {

std::optional<int> storedDay(std::string_view dateText, const Settings& settings) {
    const ParsedDate date = dateStr(dateText, settings);
    return date.valid ? std::optional(dayNumber(date.value)) : std::nullopt;
}

}  // namespace

int dayOf(const TripHdr& header) {
    return dayNumber(roundToInt(valueOf(header[TripHdr::dateKey])));
}

bool isBefore(const Trip& trip, std::string_view dateText, const Settings& settings) {
    const std::optional<int> day = storedDay(dateText, settings);
    return day && dayOf(trip.header) < *day;
}

Posting postingSince(Posting posting, std::string_view dateText, const Settings& settings) {
    if (posting.out && isBefore(*posting.out, dateText, settings)) posting.out.reset();
    if (posting.in && isBefore(*posting.in, dateText, settings)) posting.in.reset();
    return posting;
}

std::string latestDate(std::string_view stored, const Posting& posting, const Settings& settings) {
    std::string latest(stored);
    // The outgoing date is rolled back before the incoming trip is compared. If a trip moves from
    // 10 May to 8 May and earlierDate is 3 May, the result is 3 May, then 8 May; compared with 10
    // May it would be turned down.
    if (posting.out && storedDay(latest, settings) == dayOf(posting.out->header)) {
        latest = posting.earlierDate;
    }
    if (posting.in && !isBefore(*posting.in, latest, settings)) {
        latest = posting.in->header[TripHdr::dateText];
    }
    return latest;
}

}  // namespace kova
