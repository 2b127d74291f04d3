#pragma once

// The files that an installation with security has from outside the system. Their positions are written out
// here, so that the tests also check the layouts.

#include <initializer_list>
#include <string>
#include <string_view>

#include "tests/rig/paths.h"
#include "toolkit/values/text.h"

namespace kova::test {

/// Turns security and network mode on, for the users ANN, BOB and CAROL, numbered 1 to 3.
inline void installSecurity(const ScratchDirectory& data) {
    data.write("COMPANY", leftJustify("ACME AVIATION", 67) + leftJustify("SN", 13));
    std::string peers;
    for (const char* name : {"ANN", "BOB", "CAROL"}) peers += leftJustify(name, 180) + repeated('\0', 20);
    data.write("PEERLIST", peers);
}

/// The sign-on block of a user who has every right but those at the positions given.
inline std::string signOnBlock(int user, std::initializer_list<int> refused = {}) {
    std::string rights = repeated('Y', 39);
    for (const int position : refused) rights.at(position - 1) = 'N';
    return join(static_cast<char>(user), '\0', rights);
}

/// What PEERLIST says of a user: 0 absent, -1 free, else who calls or talks to them.
inline int partnerOf(const ScratchDirectory& data, int user) {
    return static_cast<signed char>(data.read("PEERLIST").at((user - 1) * 200 + 180));
}

}  // namespace kova::test
