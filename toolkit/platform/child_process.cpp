#include "toolkit/platform/child_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "toolkit/platform/signals.h"

namespace kova {

namespace {

/// The children that were let go before they ended; 0 marks a free place. The signal handler reads it.
std::array<std::atomic<pid_t>, 64> lettingGo{};  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

/// Reaps those of the children let go that have ended. Safe in a signal handler.
void reapLetGo() noexcept {
    const int saved = errno;
    for (std::atomic<pid_t>& place : lettingGo) {
        // A child that is gone already, or that somebody else has reaped, gives up its place as well.
        if (pid_t id = place.load(); id != 0 && waitpid(id, nullptr, WNOHANG) != 0) {
            place.compare_exchange_strong(id, 0);
        }
    }
    errno = saved;
}

void onChildEnded(int /*signal*/) {
    reapLetGo();
}

/// A child that finds no place stays a zombie until this program ends, which is better than stopping it.
void letGoOf(pid_t id) noexcept {
    for (std::atomic<pid_t>& place : lettingGo) {
        pid_t free = 0;
        if (place.compare_exchange_strong(free, id)) break;
    }
    reapLetGo();
}

/// Also makes sure that the system keeps the exit status of each child, which it does not where this
/// signal is ignored.
void reapOnEachEnd() {
    struct sigaction action {};
    action.sa_handler = onChildEnded;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART | SA_NOCLDSTOP;
    sigaction(SIGCHLD, &action, nullptr);
}

/// The descriptors that a program started away from the terminal reads and complains to.
struct Streams {
    const Descriptor& input;
    const Descriptor& errors;
};

/// With streams, the program gets a session of its own and so cannot reach the terminal.
pid_t spawn(const std::vector<std::string>& words, const Streams* streams) {
    reapOnEachEnd();

    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | (streams ? POSIX_SPAWN_SETSID : 0));

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (streams) {
        posix_spawn_file_actions_adddup2(&actions, streams->input.get(), STDIN_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_adddup2(&actions, streams->errors.get(), STDERR_FILENO);
    }

    pid_t id = 0;
    const int error = posix_spawnp(&id, words.front().c_str(), &actions, &attributes,
                                   argumentVector(words).data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (error != 0) throw std::system_error(error, std::generic_category(), words.front());
    return id;
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& words) : id_(spawn(words, nullptr)) {}

ChildProcess::ChildProcess(const std::vector<std::string>& words, const Descriptor& input,
                           const Descriptor& errors) {
    const Streams streams{input, errors};
    id_ = spawn(words, &streams);
}

ChildProcess::ChildProcess(ChildProcess&& other) noexcept
    : id_(std::exchange(other.id_, 0)), status_(other.status_) {}

ChildProcess& ChildProcess::operator=(ChildProcess&& other) noexcept {
    if (this != &other) {
        letGo();
        id_ = std::exchange(other.id_, 0);
        status_ = other.status_;
    }
    return *this;
}

ChildProcess::~ChildProcess() {
    letGo();
}

void ChildProcess::letGo() noexcept {
    if (id_ != 0 && !status_) letGoOf(id_);
    id_ = 0;
}

bool ChildProcess::ends(std::chrono::milliseconds limit) {
    using std::chrono::steady_clock;
    const HeldSignals news{SIGCHLD};
    const auto deadline = steady_clock::now() + limit;
    while (!status_ && id_ != 0) {
        // Waiting takes the signal that would have reaped the others.
        reapLetGo();
        int status = -1;
        const pid_t found = waitpid(id_, &status, WNOHANG);
        if (found == id_ || (found < 0 && errno != EINTR)) {
            status_ = status;
        } else if (const auto now = steady_clock::now(); now < deadline) {
            news.take(std::chrono::ceil<std::chrono::milliseconds>(deadline - now));
        } else {
            return false;
        }
    }
    return true;
}

void ChildProcess::signal(int number) const {
    if (id_ != 0 && !status_) kill(id_, number);
}

void ChildProcess::signalGroup(int number) const {
    // A program that leads a session of its own leads a group of the same number, which its own programs
    // join.
    if (id_ != 0 && !status_ && kill(-id_, number) != 0) kill(id_, number);
}

void reapOtherChildren() {
    reapOnEachEnd();
    // Whatever child this process has now was left by the program that it ran before.
    std::error_code unreadable;
    for (std::filesystem::directory_iterator task("/proc/self/task", unreadable), end; task != end;
         task.increment(unreadable)) {
        std::ifstream children(task->path() / "children");
        for (pid_t id = 0; children >> id;) letGoOf(id);
    }
}

std::vector<char*> argumentVector(const std::vector<std::string>& words) {
    std::vector<char*> pointers;
    pointers.reserve(words.size() + 1);
    for (const std::string& word : words) pointers.push_back(const_cast<char*>(word.c_str()));
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace kova
