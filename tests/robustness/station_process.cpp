/*
 * Runs a job as another station in a forked child and reports how it ended. The child never
 * returns from the constructor, while the parent keeps the process number for signals and waiting.
 * A job stops itself with standStill, and the test pairs waitUntilStill with resume. await
 * collects the exit status once and keeps it in end_.
 */
#include "tests/robustness/station_process.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <iostream>

#include "tests/rig/test_station.h"

namespace kova::test {
namespace {

int runJob(const std::filesystem::path& directory, const StationProcess::Job& job) noexcept {
    Colleague nobody(directory);
    try {
        nobody.desk.setUp();
        TripKeep program(nobody.station);
        job(program, nobody.desk.disk);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n' << nobody.screen.text();
        return EXIT_FAILURE;
    }
}

}  // namespace

StationProcess::StationProcess(const std::filesystem::path& directory, const Job& job) : process_(fork()) {
    if (process_ < 0) throw std::runtime_error("cannot start a process");
    if (process_ > 0) return;
    // The child must not outlive a test that crashes.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    setenv("TMPDIR", temporary_.path().c_str(), 1);
    // Leaves without running destructors, since the child's copies of the test's objects would
    // clear away directories that the parent still uses.
    std::_Exit(runJob(directory, job));
}

StationProcess::~StationProcess() {
    // SIGKILL also ends a station that is standing still, and end then collects it.
    if (running()) kill(process_, SIGKILL);
    end();
}

void StationProcess::standStill() {
    std::raise(SIGSTOP);
}

void StationProcess::waitUntilStill() {
    siginfo_t ignored{};
    // WNOWAIT leaves the status for await to collect. WEXITED ends the wait even if the job
    // finishes without ever stopping.
    waitid(P_PID, process_, &ignored, WSTOPPED | WEXITED | WNOWAIT);
}

void StationProcess::resume() const {
    kill(process_, SIGCONT);
}

std::optional<StationProcess::End> StationProcess::await(bool block) {
    if (int status = 0; !end_ && waitpid(process_, &status, block ? 0 : WNOHANG) != 0) {
        const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        end_ = killed ? End::Killed : status == 0 ? End::Done : End::Failed;
    }
    return end_;
}

}  // namespace kova::test
