/*
 * Checks the strings that keyModes builds for switching a terminal's key modes on and off. It gets
 * three capability strings and no terminal name, which serves here only to label failures.
 */
#include <gtest/gtest.h>

#include "toolkit/platform/curses_display.h"

namespace kova {
namespace {

// \033= would put the keypad into application mode, so it is left out of on, while off keeps
// \033>.
TEST(KeyModes, KeepTheKeypadNumericAndAskOnlyXtermForAltAsEsc) {
    struct Case {
        std::string_view terminal, transmitOn, transmitOff, metaOff;
        KeyModes modes;
    };
    const Case cases[] = {
        {"xterm",
         "\033[?1h\033=",
         "\033[?1l\033>",
         "\033[?1034l",
         {"\033[?1h\033[?1034;1036s\033[?1034l\033[?1036h", "\033[?1l\033>\033[?1034;1036r"}},
        {"urxvt", "\033=", "\033>", "", {"", "\033>"}},
        {"st", "\033[?1h\033=", "\033[?1l\033>", "", {"\033[?1h", "\033[?1l\033>"}},
        {"kitty", "\033[?1h", "\033[?1l", "", {"\033[?1h", "\033[?1l"}},
        {"linux", "", "", "", {"", ""}},
    };
    for (const Case& each : cases) {
        const KeyModes modes = keyModes(each.transmitOn, each.transmitOff, each.metaOff);
        EXPECT_EQ(modes.on, each.modes.on) << each.terminal;
        EXPECT_EQ(modes.off, each.modes.off) << each.terminal;
    }
}

}  // namespace
}  // namespace kova
