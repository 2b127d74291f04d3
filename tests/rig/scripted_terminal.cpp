/*
 * Runs a job in its own thread and lets it alternate with the test through one turn variable. The
 * test's calls pass the turn and block until waitKey() or the end of the job gives it back. The
 * flags and the keys have no lock of their own: they rely on these turns.
 */
#include "tests/rig/scripted_terminal.h"

#include <stdexcept>
#include <utility>

namespace kova::test {

void FixedClock::advance(std::chrono::milliseconds by) {
    using namespace std::chrono;
    ticks_ += by;
    const hh_mm_ss later{hours(time.hour) + minutes(time.minute) + seconds(time.second) +
                         milliseconds(time.millisecond) + by};
    // Hours wrap but the date stays: 23:59:30 plus 45 seconds gives 0:00:15 on the same day.
    time.hour = static_cast<int>(later.hours().count() % 24);
    time.minute = static_cast<int>(later.minutes().count());
    time.second = static_cast<int>(later.seconds().count());
    time.millisecond = static_cast<int>(later.subseconds().count());
}

void ScriptedTerminal::start(std::function<void()> job) {
    hangUp();
    running_ = true;
    thread_ = std::thread([this, job = std::move(job)] {
        // Holds the job back until thread_ is assigned, as waitKey() compares against it.
        awaitTurn(Turn::Job);
        try {
            job();
        } catch (...) {
            // An exception that left the thread function would end the process, so runJob()
            // rethrows it in the test's thread.
            thrown_ = std::current_exception();
        }
        running_ = false;
        passTurn(Turn::Test);
    });
    runJob();
}

void ScriptedTerminal::press(Key key) {
    if (!running_) throw std::logic_error("a key was pressed, but nothing is waiting for one");
    keys_.push_back(key);
    runJob();
}

void ScriptedTerminal::timeOut() {
    if (!running_) return;
    timedOut_ = true;
    runJob();
}

void ScriptedTerminal::hangUp() {
    if (!running_) return;
    hungUp_ = true;
    // The waiting job wakes in waitKey(), where pollKey() throws HangUp to unwind it. That
    // exception is caught in the thread and dropped below.
    passTurn(Turn::Job);
    thread_.join();
    turn_ = Turn::Test;
    hungUp_ = false;
    thrown_ = nullptr;
}

std::optional<Key> ScriptedTerminal::pollKey() {
    if (hungUp_) throw HangUp{};
    if (keys_.empty()) return std::nullopt;
    const Key key = keys_.front();
    keys_.pop_front();
    return key;
}

std::optional<Key> ScriptedTerminal::waitKey(std::optional<std::chrono::milliseconds> limit) {
    while (true) {
        if (const std::optional<Key> key = pollKey()) return key;
        if (std::this_thread::get_id() != thread_.get_id()) throw std::logic_error("ran out of keys");
        passTurn(Turn::Test);
        awaitTurn(Turn::Job);
        // The flag is cleared even when the wait has no limit; such a wait just goes on.
        if (std::exchange(timedOut_, false) && limit) return std::nullopt;
    }
}

void ScriptedTerminal::passTurn(Turn to) {
    const std::lock_guard lock(mutex_);
    turn_ = to;
    turnPassed_.notify_all();
}

void ScriptedTerminal::awaitTurn(Turn own) {
    std::unique_lock lock(mutex_);
    turnPassed_.wait(lock, [&] { return turn_ == own; });
}

void ScriptedTerminal::runJob() {
    passTurn(Turn::Job);
    awaitTurn(Turn::Test);
    // Joined before any rethrow, so that thread_ is free for the next start().
    if (!running_) thread_.join();
    if (thrown_) std::rethrow_exception(std::exchange(thrown_, nullptr));
}

}  // namespace kova::test
