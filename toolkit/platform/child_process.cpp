#include "toolkit/platform/child_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <system_error>

#include "toolkit/platform/signals.h"

namespace kova {

namespace {

/// With an input, the program gets a session of its own and so cannot reach the terminal.
pid_t spawn(const std::vector<std::string>& words, const Descriptor* input) {
    // Where this signal is ignored, the system keeps no exit status.
    std::signal(SIGCHLD, SIG_DFL);

    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | (input ? POSIX_SPAWN_SETSID : 0));

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (input) {
        posix_spawn_file_actions_adddup2(&actions, input->get(), STDIN_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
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

ChildProcess::ChildProcess(const std::vector<std::string>& words, const Descriptor& input)
    : id_(spawn(words, &input)) {}

bool ChildProcess::ends(std::chrono::milliseconds limit) {
    using std::chrono::steady_clock;
    const HeldSignals news{SIGCHLD};
    const auto deadline = steady_clock::now() + limit;
    while (!status_) {
        int status = -1;
        if (waitpid(id_, &status, WNOHANG) != 0) {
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
    if (!status_) kill(id_, number);
}

std::vector<char*> argumentVector(const std::vector<std::string>& words) {
    std::vector<char*> pointers;
    pointers.reserve(words.size() + 1);
    for (const std::string& word : words) pointers.push_back(const_cast<char*>(word.c_str()));
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace kova
