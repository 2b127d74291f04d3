#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "toolkit/platform/clock.h"
#include "toolkit/platform/terminal.h"

namespace kova::test {

/// A clock that moves only when told to.
class FixedClock : public Clock {
public:
    LocalTime now() const override { return time; }
    std::chrono::milliseconds ticks() const override { return ticks_; }
    /// Moves on within the day.
    void advance(std::chrono::milliseconds by);

    LocalTime time{.year = 1990, .month = 5, .day = 15, .hour = 10, .minute = 13, .second = 45};

private:
    std::chrono::milliseconds ticks_{0};
};

/// A terminal whose keys come from the test.
///
/// The code under test, the job, has a thread of its own, but job and test take strict turns: the test runs
/// only while the job waits for a key. So a test can press a key, look at the screen and press the next.
/// Code that the test calls directly gets the keys typed ahead, and throws when it wants more.
class ScriptedTerminal : public Terminal {
public:
    ~ScriptedTerminal() override { hangUp(); }

    /// Starts a job and lets it run until it waits for a key or ends. What it throws is thrown here, or by
    /// the press that led to it.
    void start(std::function<void()> job);
    bool running() const { return running_; }
    /// Gives the job a key and lets it run until it waits again. Throws when no job is there to take it.
    void press(Key key);
    /// Ends the job's present wait without a key, if that wait has a time limit.
    void timeOut();
    void typeAhead(Key key) { keys_.push_back(key); }
    /// Ends a job that still waits, as a lost connection would.
    void hangUp();

    bool hasColour() const override { return colour; }
    void show(const Frame& frame) override {
        shown = frame;
        if (onShow) onShow(frame);
    }
    void bell() override { ++bells; }
    std::optional<Key> pollKey() override;
    std::optional<Key> waitKey(std::optional<std::chrono::milliseconds> limit) override;
    void pause(std::chrono::microseconds /*time*/) override {}
    void lend(const Frame& greeting) override { shown = greeting; }
    void reclaim(std::string_view /*prompt*/) override { waitKey(std::nullopt); }
    void handOver(bool /*toOwnProgram*/) override {}

    bool colour = true;
    int bells = 0;
    Frame shown;
    /// Sees every frame, also those that a job shows on its way and replaces before it waits.
    std::function<void(const Frame&)> onShow;

private:
    enum class Turn { Test, Job };

    void passTurn(Turn to);
    void awaitTurn(Turn own);
    void runJob();

    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable turnPassed_;
    Turn turn_ = Turn::Test;
    bool running_ = false;
    bool timedOut_ = false;
    bool hungUp_ = false;
    std::exception_ptr thrown_;
    std::deque<Key> keys_;
};

}  // namespace kova::test
