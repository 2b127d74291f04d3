/*
 * Checks that flogMsg shows its text with one beep, waits for a key and then restores both bottom
 * rows, whichever of them it used.
 */
#include "flightlog/prompts.h"
#include "tests/rig/trip_keep_test.h"

namespace kova::test {
namespace {

class Messages : public TripKeepTest {};

TEST_F(Messages, StayReadableUntilAKeyAndThenGiveTheRowsBack) {
    constexpr std::string_view text = "Blank Entries Not Allowed";
    const struct {
        int row;
        MessageWait wait;
        std::string_view line25;
    } cases[] = {
        {messageRow, MessageWait::Prompted, "Press any key to continue..."},
        {messageRow, MessageWait::Silent, "F10=Done"},
        // The prompt would cover the message: the key is read without it.
        {statusRow, MessageWait::Prompted, text},
    };
    // The rows are printed anew in each round, so that what is checked after the key was restored
    // by this call.
    for (const auto& [row, wait, line25] : cases) {
        SCOPED_TRACE(row);
        app.console.printAt(messageRow, 1, Clr::Help, "F2=Help");
        app.console.printAt(statusRow, 1, Clr::Help, "F10=Done");
        // Capturing by reference works because the message ends, on the Space below, before row
        // and wait go out of scope.
        start([&] { flogMsg(app.console, text, row, Clr::Error, wait); });
        EXPECT_EQ(screen.row(row), text);
        EXPECT_EQ(screen.row(statusRow), line25);
        EXPECT_EQ(beeps(), 1);
        user.presses(Key::Space);
        EXPECT_TRUE(finished());
        EXPECT_EQ(screen.row(messageRow), "F2=Help");
        EXPECT_EQ(screen.row(statusRow), "F10=Done");
    }
}

}  // namespace
}  // namespace kova::test
