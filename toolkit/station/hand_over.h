#pragma once

// A program passes a choice that is not its own to the program that owns it: it leaves the choice in that
// program's hand-over file, NAME.PRM, and lets it run in its place.

#include <string>
#include <string_view>

#include "toolkit/screen/pulldown.h"
#include "toolkit/station/sign_on.h"
#include "toolkit/station/station.h"

namespace kova {

/// A program that can be started.
struct ProgramName {
    std::string_view name;
    Right right = Right::None;
};

inline constexpr ProgramName tripKeepProgram{"TRIPKEEP", Right::TripKeep};
inline constexpr ProgramName opsTallyProgram{"OPSTALLY", Right::OpsTally};
inline constexpr ProgramName dutyBookProgram{"DUTYBOOK", Right::DutyBook};
inline constexpr ProgramName archiveProgram{"ARCHIVE"};

/// Who hands over. OPSTALLY signs the hand-over file, refuses without a beep and starts smaller programs.
enum class Caller { TripKeep, OpsTally };

/// Thrown to leave this program for another, so that every file is closed and the terminal restored first.
/// It is no std::exception, so that only the outermost handler catches it.
struct HandOver {
    std::string path;
    bool toOwnProgram = false;  ///< one of this system's, which draws over the screen as it stands
};

/// Hands over to a program, showing `message` meanwhile. Returns only when the user lacks the right or the
/// program is not there, which the user has been told.
void runProgram(Station& station, Caller caller, const ProgramName& target, std::string_view message,
                std::string_view parameter);
/// The same with a menu choice for the parameter.
void runProgram(Station& station, Caller caller, const ProgramName& target, std::string_view message,
                MenuCode code);

/// Says that a program is not available, and waits for a key.
void progMissing(Console& console);

/// The choice that was handed to a program, or Quit if none was. The hand-over file is gone afterwards, and
/// the turn to hand over, if it was passed on, is given up.
MenuCode takeHandedOver(Station& station, const ProgramName& program);

}  // namespace kova
