#include "toolkit/platform/posix_host.h"

#include <fcntl.h>
#include <strings.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "toolkit/platform/child_process.h"
#include "toolkit/platform/code_page.h"
#include "toolkit/platform/environment.h"
#include "toolkit/platform/signals.h"

namespace kova {

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr std::size_t signOnBlockSize = 41;

constexpr const char* handOverTurnVariable = "KOVA_HANDOVER_TURN";
constexpr auto handOverPoll = 20ms;

/// The descriptor of the turn that the program before this one passed on, if it did: one open on the data
/// directory.
int passedTurn(const fs::path& dataDirectory) {
    const std::string text = environmentValue(handOverTurnVariable).value_or("");
    int number = -1;
    std::from_chars(text.data(), text.data() + text.size(), number);
    struct stat passed {};
    struct stat directory {};
    const bool isTheDirectory = number >= 0 && fstat(number, &passed) == 0 &&
                                stat(dataDirectory.c_str(), &directory) == 0 &&
                                passed.st_dev == directory.st_dev && passed.st_ino == directory.st_ino;
    return isTheDirectory ? number : -1;
}

/// The entries of a directory that are NAME or NAME.EXE in any case: the former first, capitals first.
std::vector<fs::path> programCandidates(const fs::path& directory, const std::string& name) {
    std::vector<fs::path> candidates;
    std::error_code error;
    for (const std::string& wanted : {name, name + ".EXE"}) {
        const auto known = std::ssize(candidates);
        for (fs::directory_iterator entry(directory, error), end; entry != end; entry.increment(error)) {
            if (strcasecmp(entry->path().filename().c_str(), wanted.c_str()) == 0) {
                candidates.push_back(*entry);
            }
        }
        std::sort(candidates.begin() + known, candidates.end());
    }
    return candidates;
}

/// Runs a program on the terminal. The keyboard's signals are meant for it alone; a hang-up or a request to
/// end is for both, and this program meets it at its next wait for a key.
void runInForeground(const std::vector<std::string>& words) {
    const HeldSignals keyboardSignals{SIGINT, SIGQUIT};
    const HeldSignals news{SIGCHLD, SIGHUP, SIGTERM, SIGTSTP};
    ChildProcess child(words);
    while (!child.ends()) {
        const int signal = news.take(1h).value_or(0);
        // Nobody else would wake a command that Ctrl-Z has stopped.
        if (signal == SIGTSTP) kill(0, SIGCONT);
        if (signal == SIGHUP || signal == SIGTERM) {
            child.signal(SIGHUP);
            child.ends(1s);
            raise(signal);
            break;
        }
    }
    keyboardSignals.discard();
}

std::int64_t availableMemory() {
    std::ifstream figures("/proc/meminfo");
    std::int64_t kilobytes = 0;
    for (std::string word; figures >> word;) {
        if (word == "MemAvailable:" && figures >> kilobytes) return kilobytes * 1024;
    }
    return std::int64_t{sysconf(_SC_AVPHYS_PAGES)} * sysconf(_SC_PAGESIZE);
}

}  // namespace

std::optional<std::string> PosixHost::signOnBlock() const {
    const std::string path = environmentValue("KOVA_SIGNON").value_or("");
    const Descriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    std::string block(signOnBlockSize, '\0');
    const ssize_t length = file ? read(file.get(), block.data(), block.size()) : -1;
    if (length < 0) return std::nullopt;
    return block.substr(0, length);
}

std::optional<ProgramFile> PosixHost::findProgram(std::string_view name) const {
    if (name.empty() || name.find('\0') != std::string_view::npos) return std::nullopt;
    for (const fs::path& path : programCandidates(programDirectory_, std::string(name))) {
        std::error_code notAFile;
        const std::uintmax_t size = fs::file_size(path, notAFile);
        if (!notAFile && access(path.c_str(), X_OK) == 0) {
            return ProgramFile{.path = path.string(), .size = static_cast<std::int64_t>(size)};
        }
    }
    return std::nullopt;
}

void PosixHost::runCommand(std::optional<std::string_view> command) {
    std::vector words{
        environmentValue("COMSPEC").value_or(environmentValue("SHELL").value_or(standardShell))};
    if (command) words.insert(words.end(), {"-c", hostText(*command)});
    try {
        runInForeground(words);
    } catch (const std::system_error& error) {
        std::fprintf(stderr, "Cannot start %s\n", error.what());
    }
}

MemoryFigures PosixHost::memory() const {
    const std::int64_t available = availableMemory();
    rlimit stack{};
    getrlimit(RLIMIT_STACK, &stack);
    return {.stack = static_cast<std::int64_t>(std::min<rlim_t>(stack.rlim_cur, available)),
            .strings = available,
            .available = available};
}

void PosixHost::takeHandOverTurn() {
    if (turn_ >= 0) return;
    // Without O_CLOEXEC: the descriptor, and with it the lock, lives on in the program that replaces this
    // one.
    const int directory =
        open(dataDirectory_.c_str(), O_RDONLY | O_DIRECTORY);  // NOLINT(android-cloexec-open)
    if (directory < 0) return;
    for (auto waited = 0ms; flock(directory, LOCK_EX | LOCK_NB) != 0; waited += handOverPoll) {
        if (errno != EWOULDBLOCK || waited >= handOverPatience_) {
            close(directory);  // the hand-over goes on without the turn
            return;
        }
        std::this_thread::sleep_for(handOverPoll);
    }
    turn_ = directory;
    setenv(handOverTurnVariable, std::to_string(directory).c_str(), 1);
}

void PosixHost::handOverDone() {
    const int turn = turn_ >= 0 ? turn_ : passedTurn(dataDirectory_);
    if (turn >= 0) close(turn);
    turn_ = -1;
    unsetenv(handOverTurnVariable);
}

}  // namespace kova
