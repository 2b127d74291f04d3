/*
 * Turns the host's sign-on block into a user number and a string of rights in the settings, and
 * tests single rights against that string. A refusal of either kind shows its reason, waits for a
 * key and leaves by throwing ProgramEnd.
 */
#include "toolkit/station/sign_on.h"

#include <cstdlib>

namespace kova {
namespace {

[[noreturn]] void turnAway(Console& console, std::string_view reason) {
    console.clear();
    console.printAt(1, 1, Attr{0x07}, reason);
    console.anyKeyWait();
    throw ProgramEnd{.status = EXIT_FAILURE, .message = std::string(reason)};
}

}  // namespace

void signOn(Station& station) {
    const std::string bytes = station.machine.host.signOnBlock().value_or("");
    const auto block = recordOf<SignOnBlock>(bytes);
    const int userNo = block[SignOnBlock::userNo];
    if (lengthOf(bytes) < SignOnBlock::length || userNo < 0 || userNo > SignOnBlock::highestUser) {
        turnAway(station.console, "INVALID KOVA ACCESS!");
    }

    station.settings.userNo = userNo;
    station.settings.userRights = block[SignOnBlock::rights];
}

bool hasRight(const Settings& settings, Right right) {
    // Only an N refuses: a blank or another letter at position 13 lets TripKeep through.
    return !settings.securityMode || right == Right::None ||
           mid(settings.userRights, static_cast<int>(right), 1) != "N";
}

void requireRight(Console& console, Right right) {
    if (!hasRight(console.settings(), right)) turnAway(console, accessDeniedText);
}

}  // namespace kova
