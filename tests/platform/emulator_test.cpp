#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>

#include "tests/rig/paths.h"

namespace kova::test {
namespace {

using namespace std::chrono_literals;

bool comesTrue(const std::function<bool()>& condition, std::chrono::milliseconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

/// A terminal emulator on an X server of its own, running the probe. Both end with the test, however that
/// ends, since the script that holds them waits for its input to close.
class Emulator {
public:
    /// `command` starts the emulator with the program that follows it.
    explicit Emulator(const std::string& command) {
        const std::string place = directory_.path().string();
        directory_.write("start", "cd '" + place + "'\n" +
                                      "Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>display &\n"
                                      "server=$!\n"
                                      "until [ -s display ]; do sleep 0.05; done\n"
                                      "export DISPLAY=:$(cat display) LANG=C.UTF-8\n"
                                      "unset LC_ALL LC_CTYPE NO_COLOR ESCDELAY\n" +
                                      command + " " KOVA_TERMINAL_PROBE " Emulator '" + place + "/keys' &\n" +
                                      "emulator=$!\n"
                                      "cat >/dev/null\n"
                                      "kill $emulator $server\n");
        holder_ = popen(("exec sh '" + place + "/start' >/dev/null 2>&1").c_str(), "we");
        if (!holder_) throw std::runtime_error("cannot start an X server");
        // A key typed before the window is there is lost, so x is typed until one arrives.
        for (int tries = 0; !comesTrue([&] { return keysTyped().has_value(); }, 500ms); ++tries) {
            if (tries == 60) throw std::runtime_error("the emulator takes no keys");
            if (directory_.has("display")) presses("x");
        }
    }
    Emulator(const Emulator&) = delete;
    Emulator& operator=(const Emulator&) = delete;
    ~Emulator() { pclose(holder_); }

    /// Types the keys, given by their X names, as a keyboard does. The pointer gives the emulator the focus.
    Emulator& presses(const std::string& keys) {
        std::string display = directory_.read("display");
        display.pop_back();
        const std::string command =
            "DISPLAY=:" + display + " xdotool mousemove 40 40 key --delay 20 " + keys + " >/dev/null 2>&1";
        if (std::system(command.c_str()) != 0) throw std::runtime_error("xdotool failed: " + keys);
        return *this;
    }

    /// Waits until the probe has listed these codes for the keys typed after the x typed at the start.
    void waitForKeys(const std::string& codes) const {
        if (!comesTrue([&] { return keysTyped() == codes; }, 30s)) {
            throw std::runtime_error("waited in vain for \"" + codes + "\"; the probe has \"" +
                                     keysTyped().value_or("") + "\"");
        }
    }

private:
    /// The codes of the keys typed after the x typed at the start; nothing before the first x arrives.
    std::optional<std::string> keysTyped() const {
        std::string log = directory_.read("keys");
        std::erase(log, ';');
        std::istringstream codes(log.substr(std::min(log.size(), std::string_view("keys:").size())));
        bool greeted = false;
        std::string typed;
        for (std::string code; codes >> code;) {
            if (code == "120" && typed.empty()) {
                greeted = true;
            } else {
                typed += (typed.empty() ? "" : " ") + code;
            }
        }
        return greeted ? std::optional(typed) : std::nullopt;
    }

    ScratchDirectory directory_;
    std::FILE* holder_ = nullptr;
};

class EveryEmulator : public ::testing::TestWithParam<std::string> {};

// Each as it starts, but for urxvt's search of its scrollback, which keeps Alt-S for itself; the guide says
// how to turn it off.
INSTANTIATE_TEST_SUITE_P(, EveryEmulator,
                         ::testing::Values("xterm -geometry 80x25+0+0 -e",
                                           "urxvt -geometry 80x25+0+0 -xrm "
                                           "'URxvt.perl-ext-common: default,-searchable-scrollback' -e",
                                           "st -g 80x25+0+0 -e"),
                         [](const auto& info) { return info.param.substr(0, info.param.find(' ')); });

TEST_P(EveryEmulator, TheAltKeysAndTheKeypadSendWhatTheySay) {
    Emulator emulator(GetParam());
    // xdotool sets NumLock as each keypad key needs it: off for the arrows, on for the digits.
    emulator.presses(
        "alt+o alt+s alt+t alt+r alt+b alt+F1 KP_Left KP_Up KP_Home KP_Down KP_End KP_Prior "
        "KP_Next KP_Insert KP_Delete Insert Delete KP_4 KP_8 KP_7 KP_2 KP_Decimal KP_Enter");
    emulator.waitForKeys(
        "-24 -31 -20 -19 -48 -104 -75 -72 -71 -80 -79 -73 -81 -82 -83 -82 -83 52 56 55 50 46 13");
}

}  // namespace
}  // namespace kova::test
