/*
 * Fills a new logsheet from the schedule, either through a list of days to pick from or by
 * offering the trip of a given date. Both ways run their search to the end under a wait message
 * and hold complete trips in memory before they ask anything. Both return nothing when there is no
 * match or the user declines, and the caller then goes on without a schedule.
 */
#include "flightlog/logsheet/selection/schedule_recall.h"

#include "flightlog/prompts.h"
#include "toolkit/screen/menus.h"

namespace kova {
namespace {

constexpr int listMax = 100;
constexpr int listWidth = 66;  ///< room for seven legs

// The airports are joined in order, as in KAAA->KBBB->KCCC. They cover the whole day, while
// picking the item gives just the first unbroken trip.
std::string listItem(const AircraftRec& aircraft, const ScheduledDay& day) {
    std::string route;
    for (const std::string& airport : day.airports) route += join(route.empty() ? "" : "->", airport);
    return join(aircraft[AircraftRec::registration], "  ", day.firstTrip.trip.key().tripDateText, "  ",
                route);
}

PickList scheduleWindow(std::string title) {
    return {.top = 13,
            .left = 7,
            .height = 9,
            .width = listWidth,
            .title = std::move(title),
            .help = "F1/10=Exit Window  F2/Enter=Select Schedule for Input into Recordkeeping",
            .options = "3456789<>TLTR"};
}

/// Runs a search under " Please Wait". It reads all that the user may then choose, so that the scheduling
/// program has its file back before anything is asked.
template <class Search>
auto waitingFor(Console& console, Search search) {
    // Lives until the search has returned, so the wait message covers the status row just for that
    // time. The result is returned by value and does not depend on the file object, which is gone
    // by then.
    const Window keyLine(console, rows(statusRow, statusRow));
    console.plsWait();
    return search();
}

}  // namespace

std::optional<ScheduledTrip> schedRetrieve(TripKeep& program, const AircraftRec& aircraft,
                                           std::optional<NumericDate> lastLogged) {
    Console& console = program.console;
    const Settings& settings = console.settings();
    const std::vector<ScheduledDay> days =
        waitingFor(console, [&] { return ScheduleFile(program, aircraft).daysSince(lastLogged, listMax); });

    const std::string from = trim(dat2Str(dateOf(lastLogged.value_or(0)), settings.dateOrder));
    if (days.empty()) {
        flogMsg(console, join("No Schedules Are Available From ", from, " To ", settings.today.todayShort),
                messageRow, Clr::Status);
        return std::nullopt;
    }

    std::vector<std::string> items;
    items.reserve(days.size());
    for (const ScheduledDay& day : days) items.push_back(listItem(aircraft, day));
    const std::string today = dateStr(settings.today.todayText, settings).text;
    const Pick pick = memWind(console, scheduleWindow(join("Schedules From ", from, " To ", today)), items);
    if (!pick.chosen()) return std::nullopt;
    // The list counts from 1 and was built in the order of days, so pick 1 is days.at(0). Any
    // sorting or filtering of items alone would return the wrong trip.
    return days.at(pick.index - 1).firstTrip;
}

std::optional<ScheduledTrip> schedRecall(TripKeep& program, const AircraftRec& aircraft, NumericDate date) {
    std::optional<ScheduledTrip> planned =
        waitingFor(program.console, [&] { return ScheduleFile(program, aircraft).tripOn(date); });
    // The question is asked just when a trip was found. A refusal gives the same result as no
    // trip, and enterNewTrip then starts an empty log.
    if (planned && ynPrompt(program.console, "Do you want to recall the scheduling data for this logsheet")) {
        return planned;
    }
    return std::nullopt;
}

}  // namespace kova
