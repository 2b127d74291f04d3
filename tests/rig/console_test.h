#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "tests/rig/user.h"
#include "toolkit/screen/console.h"

namespace kova::test {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

/// What every test of a screen has: a user at a terminal, and a clock that stands at 15 May 1990, 10:13:45.
///
///     start([&] { choice = menu(console, 10, items); });
///     user.presses(Key::Down, Key::Enter);
///     EXPECT_TRUE(finished());
class TerminalTest : public ::testing::Test {
protected:
    /// Runs a job until it waits for a key. A job that is still waiting when the test ends is hung up on, by
    /// which time the test's local variables are gone: keep what the job works on in the fixture or the job.
    void start(std::function<void()> job) { terminal.start(std::move(job)); }
    bool finished() const { return !terminal.running(); }
    /// The beeps since the last call.
    int beeps() { return std::exchange(terminal.bells, 0); }

    void TearDown() override { terminal.hangUp(); }

    FixedClock clock;
    ScriptedTerminal terminal;
    User user{terminal, clock};
};

/// A test with a console of its own.
class ConsoleTest : public TerminalTest {
protected:
    Settings settings{.today = today(clock.now(), DateOrder::MonthFirst), .prtDevice = "LPT1"};
    Console console{terminal, clock, settings};
    ScreenView screen{console.frame()};
};

}  // namespace kova::test
