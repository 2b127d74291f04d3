#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "flightlog/logsheet/logsheet.h"

namespace kova {

/// One change to the books: a trip goes out, a trip comes in, or one takes the place of the other. Every
/// running total changes by the difference, so that it always holds what the stored trips add up to.
struct Posting {
    std::optional<Trip> out;
    std::optional<Trip> in;
    /// The prevTripDate of the trip that goes out.
    std::string earlierDate;
};

/// The day number of a trip. Unlike date keys, day numbers put 2000 after 1999.
int dayOf(const TripHdr& header);

/// Whether a trip is one of an earlier day than a stored date. No trip is before a blank or garbled date.
bool isBefore(const Trip& trip, std::string_view dateText, const Settings& settings);

/// The part of a posting that concerns totals into which no trip before `dateText` is entered.
Posting postingSince(Posting posting, std::string_view dateText, const Settings& settings);

/// What a posting makes of the stored date of the latest trip.
std::string latestDate(std::string_view stored, const Posting& posting, const Settings& settings);

}  // namespace kova
