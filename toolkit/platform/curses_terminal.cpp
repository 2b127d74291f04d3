#include "toolkit/platform/curses_terminal.h"

#include <poll.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>

#include "toolkit/platform/environment.h"

namespace kova {

namespace {

using namespace std::chrono_literals;
using std::chrono::milliseconds;
using std::chrono::steady_clock;

constexpr Key ctrlC = keyOf('\x03');

/// How long an Esc waits for the rest of a sequence.
milliseconds escapeDelay() {
    int delay = 35;
    const std::string setting = environmentValue("ESCDELAY").value_or("");
    std::from_chars(setting.data(), setting.data() + setting.size(), delay);
    return milliseconds(std::max(delay, 0));
}

/// Bytes that can only be the start of a sequence are given the time that a slow line needs.
milliseconds patienceAfter(std::string_view bytes, milliseconds escapeDelay) {
    return bytes.starts_with("\x1B[") ? std::max(escapeDelay, 300ms) : escapeDelay;
}

}  // namespace

CursesTerminal::CursesTerminal()
    : signalNews_(signalfd(-1, &signals_.set(), SFD_CLOEXEC)),
      decoder_(display_.keySequences()),
      escapeDelay_(escapeDelay()) {}

CursesTerminal::~CursesTerminal() {
    // A hang-up comes more than once, and the program is already on its way out.
    if (hangUp_) signals_.discard();
}

std::optional<Key> CursesTerminal::pollKey() {
    return waitKey(0ms);
}

std::optional<Key> CursesTerminal::waitKey(std::optional<milliseconds> limit) {
    const Deadline deadline = limit ? Deadline(steady_clock::now() + *limit) : std::nullopt;
    do {
        if (hangUp_) throw HangUp{*hangUp_};
        if (!heldKeys_.empty() && !display_.cramped()) {
            const Key key = heldKeys_.front();
            heldKeys_.pop_front();
            return key;
        }
        const std::optional<Key> key = readKey(deadline);
        if (key && heldKeys_.empty() && !display_.cramped()) return key;
        if (key == ctrlC && display_.cramped()) hangUp_ = HangUp{SIGINT};
        if (key) heldKeys_.push_back(*key);
    } while (hangUp_ || !deadline || steady_clock::now() < *deadline);
    return std::nullopt;
}

void CursesTerminal::pause(std::chrono::microseconds time) {
    if (!bytes_.empty() || !heldKeys_.empty() || hangUp_) return;
    pollfd keyboard{.fd = STDIN_FILENO, .events = POLLIN};
    const timespec limit = asTimespec(time);
    ppoll(&keyboard, 1, &limit, nullptr);
}

void CursesTerminal::reclaim(std::string_view prompt) {
    display_.prompt(prompt);
    waitKey(std::nullopt);
    display_.enter();
}

std::optional<Key> CursesTerminal::readKey(Deadline deadline) {
    while (!bytes_.empty() || readByte(deadline)) {
        std::optional<DecodedKey> decoded = decoder_.decode(bytes_);
        if (!decoded && readByte(steady_clock::now() + patienceAfter(bytes_, escapeDelay_))) continue;
        if (!decoded) decoded = decoder_.decodeLast(bytes_);
        bytes_.erase(0, decoded->length);
        if (decoded->key != Key::None) return decoded->key;
    }
    return std::nullopt;
}

bool CursesTerminal::readByte(Deadline deadline) {
    pollfd sources[] = {{.fd = STDIN_FILENO, .events = POLLIN}, {.fd = signalNews_.get(), .events = POLLIN}};
    const auto& [keyboard, news] = sources;
    // The signal that reaps a finished printer command must not cut the wait for the rest of a key short.
    int ready = 0;
    do {
        const timespec limit = deadline ? asTimespec(*deadline - steady_clock::now()) : timespec{};
        ready = ppoll(sources, std::size(sources), deadline ? &limit : nullptr, nullptr);
    } while (ready < 0 && errno == EINTR);
    if (news.revents != 0) takeSignals();
    if (keyboard.revents == 0 || hangUp_) return false;

    char byte = 0;
    const ssize_t count = read(STDIN_FILENO, &byte, 1);
    if (count == 1) {
        bytes_ += byte;
    } else if (count == 0 || (errno != EINTR && errno != EAGAIN)) {
        hangUp_ = HangUp{SIGHUP};
    }
    return count == 1;
}

void CursesTerminal::takeSignals() {
    while (const std::optional<int> signal = signals_.take()) {
        if (*signal == SIGWINCH || *signal == SIGCONT) {
            display_.repaint();
        } else if (*signal != SIGTSTP && !hangUp_) {
            hangUp_ = HangUp{*signal};
        }
    }
}

}  // namespace kova
