/*
 * Drives a program on a private tmux server through shell commands. The constructor writes a start
 * script and has tmux run it; the script notes the program's process number, exit status and
 * terminal modes as files in control_, and the methods read these files or ask tmux for the
 * screen. The program runs in its own time, so waiting is polling, under one shared limit. The
 * destructor ends the server first and then waits for the program, while control_ still exists.
 */
#include "tests/rig/tmux.h"

#include <csignal>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace kova::test {

namespace {

using namespace std::chrono_literals;

constexpr auto patience = 60s;

std::string shellWord(std::string_view text) {
    std::string word = "'";
    // Between single quotes only the quote itself is special, so each one closes the word, adds an
    // escaped quote and opens it again: it's becomes 'it'\''s'.
    for (const char character : text) word += character == '\'' ? "'\\''" : std::string(1, character);
    return word + "'";
}

std::string outputOf(const std::string& command) {
    // Errors come back as output too, which is how the constructor notices a failed start.
    std::FILE* pipe = popen((command + " 2>&1 </dev/null").c_str(), "re");
    if (!pipe) throw std::runtime_error("cannot run " + command);
    std::string output;
    for (int byte = 0; (byte = std::fgetc(pipe)) != EOF;) output += static_cast<char>(byte);
    pclose(pipe);
    return output;
}

bool comesTrue(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!condition()) {
        // Checked only after the condition has failed, so the condition is tried at least once,
        // and once more after the last sleep.
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

/// Runs the program clear of the tester's own settings, notes how it ended, and keeps the terminal open.
std::string startScript(const Launch& launch, const std::filesystem::path& control) {
    std::ostringstream script;
    // A caught signal goes back to its default in a program started from here, while an ignored
    // one would stay ignored: the shell outlives a hang-up, and the program still feels it. The
    // inner sh writes its own process number and then becomes the program through exec, so the
    // file pid names the program itself.
    script << "control=" << shellWord(control.string()) << "\n"
           << "trap : HUP INT QUIT\n"
           << "ulimit -c 0\n"
           << "unset LC_ALL LC_CTYPE NO_COLOR ESCDELAY COMSPEC KOVA_SIGNON\n"
           << "unset KOVA_LPT1 KOVA_LPT2 KOVA_LPT3 KOVA_LPT4\n"
           << "cd " << shellWord(launch.directory.string()) << "\n"
           << "stty -g >\"$control/modes-before\"\n"
           << "sh -c 'echo $$ >\"$0\"; exec env \"$@\"' \"$control/pid\""
           << " LANG=C.UTF-8 SHELL=/bin/sh TERM=" << shellWord(launch.term);
    for (const auto& [name, value] : launch.environment) script << ' ' << shellWord(name + "=" + value);
    script << ' ' << shellWord(launch.program.string());
    for (const std::string& argument : launch.arguments) script << ' ' << shellWord(argument);
    // $? must be read at once, before another command replaces it. The file ended is made after
    // the others, so whoever sees it can read a finished status and modes-after.
    script << "\necho $? >\"$control/status\"\n"
           << "stty -g >\"$control/modes-after\"\n"
           << "printf '\\033]2;ended\\007'\n"
           << ": >\"$control/ended\"\n"
           << "exec cat >/dev/null\n";
    return script.str();
}

std::string tmuxName(Key key) {
    static const std::map<Key, std::string> names = {
        {Key::Backspace, "BSpace"}, {Key::ShiftTab, "BTab"},
        {Key::AltR, "M-r"},         {Key::AltT, "M-t"},
        {Key::AltO, "M-o"},         {Key::AltS, "M-s"},
        {Key::AltD, "M-d"},         {Key::AltB, "M-b"},
        {Key::Home, "Home"},        {Key::Up, "Up"},
        {Key::PgUp, "PPage"},       {Key::Left, "Left"},
        {Key::Right, "Right"},      {Key::End, "End"},
        {Key::Down, "Down"},        {Key::PgDn, "NPage"},
        {Key::Ins, "IC"},           {Key::Del, "DC"},
        {Key::CtrlLeft, "C-Left"},  {Key::CtrlRight, "C-Right"},
        {Key::CtrlEnd, "C-End"},    {Key::CtrlHome, "C-Home"},
    };
    if (functionNumber(key) != 0) return "F" + std::to_string(functionNumber(key));
    // These keys count downwards from AltF1: one that lies 2 below it gives 2 + 1 and so M-F3.
    if (key <= Key::AltF1 && key >= Key::AltF10) {
        return "M-F" + std::to_string(static_cast<int>(Key::AltF1) - static_cast<int>(key) + 1);
    }
    return names.at(key);
}

}  // namespace

Tmux::Tmux(const Launch& launch) {
    control_.write("start", startScript(launch, control_.path()));
    control_.write("settings", "set -g status off\n");
    // The path is quoted twice in all, for the shell that starts tmux and for the one that tmux
    // starts for the pipe.
    const std::string transcriber = "cat >" + shellWord((control_.path() / "transcript").string());
    const std::string complaint =
        tmux("-f " + shellWord((control_.path() / "settings").string()) + " new-session -d -x " +
             std::to_string(launch.columns) + " -y " + std::to_string(launch.rows) + " sh " +
             shellWord((control_.path() / "start").string()) +
             (launch.transcribed ? " \\; pipe-pane " + shellWord(transcriber) : ""));
    // new-session prints nothing when it succeeds, so any output counts as a failure.
    if (!complaint.empty()) throw std::runtime_error("tmux did not start: " + complaint);
    // The pipe closes even when the test is killed.
    watchdog_ =
        popen(("trap '' INT TERM; exec >/dev/null 2>&1; cat; " + client() + " kill-server").c_str(), "we");
}

Tmux::~Tmux() {
    // Closing the pipe lets the watchdog kill the server, and pclose waits until it has. The
    // program may still be finishing without its terminal, so it is killed only when the full wait
    // runs out.
    if (watchdog_) pclose(watchdog_);
    if (!comesTrue([&] { return !control_.has("pid") || control_.has("ended"); })) signal(SIGKILL);
}

Tmux& Tmux::waitFor(std::string_view text) {
    return waitUntil([&] { return screen().find(text) != std::string::npos; }, '"' + std::string(text) + '"');
}

Tmux& Tmux::waitUntilGone(std::string_view text) {
    return waitUntil([&] { return screen().find(text) == std::string::npos; },
                     '"' + std::string(text) + "\" to go");
}

Tmux& Tmux::waitUntil(const std::function<bool()>& condition, std::string_view what) {
    if (comesTrue(condition)) return *this;
    throw std::runtime_error("waited in vain for " + std::string(what) + "; the screen is:\n" + screen());
}

std::string Tmux::screen() const {
    return tmux("capture-pane -p");
}

std::string Tmux::colouredScreen() const {
    return tmux("capture-pane -p -e");
}

std::string Tmux::row(int row) const {
    std::istringstream rows(screen());
    std::string text;
    for (int number = 1; number <= row; ++number) std::getline(rows, text);
    return text;
}

Position Tmux::cursor() const {
    Position fromZero;
    std::istringstream(tmux("display-message -p '#{cursor_y} #{cursor_x}'")) >> fromZero.row >> fromZero.col;
    // tmux counts from 0, so its answer "4 9" becomes row 5, column 10.
    return {.row = fromZero.row + 1, .col = fromZero.col + 1};
}

Tmux& Tmux::resize(int columns, int rows) {
    tmux("resize-window -x " + std::to_string(columns) + " -y " + std::to_string(rows));
    return *this;
}

Tmux& Tmux::signal(int number) {
    outputOf("kill -" + std::to_string(number) + " $(cat " + shellWord((control_.path() / "pid").string()) +
             ")");
    return *this;
}

Tmux& Tmux::hangUp() {
    tmux("kill-server");
    return *this;
}

int Tmux::exitStatus() {
    // The script sets the title last, so tmux has by then drawn all that the program wrote.
    const auto drawn = [&] {
        // Tests for "other" and not for "ended": after hangUp() there is no server to ask, its
        // error message passes as drawn, and the ended file alone decides.
        return tmux("display-message -p 'title:#{?#{==:#T,ended},,other}'") != "title:other\n";
    };
    waitUntil([&] { return control_.has("ended") && drawn(); }, "the program to end");
    return std::stoi(control_.read("status"));
}

bool Tmux::terminalRestored() {
    exitStatus();
    return control_.read("modes-before") == control_.read("modes-after") &&
           tmux("display-message -p '#{alternate_on} #{keypad_cursor_flag} #{cursor_flag}'") == "0 0 1\n";
}

bool Tmux::keypadNumeric() const {
    return tmux("display-message -p '#{keypad_flag}'") == "0\n";
}

void Tmux::press(Key key) {
    if (key == Key::Esc) {
        press("\x1B[27u");
    } else if (hasCharacter(key) && key != Key::Backspace) {
        press(std::string(1, characterOf(key)));
    } else {
        tmux("send-keys " + tmuxName(key));
    }
}

void Tmux::press(std::string_view text) {
    std::ostringstream command;
    command << "send-keys -H" << std::hex;
    // Through unsigned char a byte above 7F stays two digits, such as c3, and is not widened as a
    // negative number.
    for (const unsigned char byte : text) command << ' ' << static_cast<int>(byte);
    if (!text.empty()) tmux(command.str());
}

std::string Tmux::tmux(const std::string& command) const {
    return outputOf(client() + " " + command);
}

std::string Tmux::client() const {
    return "tmux -u -S " + shellWord((control_.path() / "socket").string());
}

}  // namespace kova::test
