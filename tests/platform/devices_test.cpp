/*
 * Tests the printer ports and the host services against the real system: files, pipes, child
 * processes, environment variables and file locks. Each test gets a scratch directory, points a
 * KOVA_ variable or a shell variable at something in it, and then looks at what was left there. A
 * printer target is a file, a device or, after a bar, a shell command that reads the job; send()
 * passes bytes on and finish() waits for the command's verdict. Short patience forces time-outs,
 * while 60 seconds is meant never to run out.
 */
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <thread>

#include "tests/rig/paths.h"
#include "toolkit/platform/posix_host.h"
#include "toolkit/platform/posix_printers.h"

namespace kova::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class Devices : public ::testing::Test {
protected:
    void set(const std::string& name, const std::string& value) {
        setenv(name.c_str(), value.c_str(), 1);
        variables_.push_back(name);
    }

    // The environment belongs to the whole process, so a variable left set would leak into the
    // next test.
    void TearDown() override {
        for (const std::string& name : variables_) unsetenv(name.c_str());
    }

    std::string path(std::string_view name) const { return (directory.path() / name).string(); }

    // The PosixPrinters object is gone when this returns, and the port has to work without it. A
    // relative target is looked up in the scratch directory.
    std::unique_ptr<PrinterPort> printerAt(const std::string& target,
                                           std::chrono::milliseconds patience = 60s) {
        set("KOVA_LPT2", target);
        return PosixPrinters(directory.path(), patience).open(2);
    }

    void install(std::string_view name, std::string_view bytes) const {
        directory.write(name, bytes);
        fs::permissions(path(name), fs::perms::owner_all);
    }

    // Must come before the host, which is built from its path: members are initialized in the
    // order of their declaration.
    ScratchDirectory directory;
    PosixHost host{directory.path()};
    // Far more than a pipe buffers, so a send can't succeed unless the command really reads.
    const std::string moreThanAPipeHolds = std::string(2'000'000, 'x');

private:
    std::vector<std::string> variables_;
};

TEST_F(Devices, JobsAreAppendedToAFileThatTheFirstByteCreates) {
    // Finishing a port that was sent nothing succeeds and leaves no empty file behind.
    EXPECT_EQ(printerAt("")->finish({}), PrinterStatus{});
    EXPECT_FALSE(directory.has("LPT2.PRN"));
    EXPECT_FALSE(printerAt("")->send("one\r\n").failed());
    EXPECT_FALSE(printerAt("")->send("two\f").failed());
    EXPECT_EQ(directory.read("LPT2.PRN"), "one\r\ntwo\f");
}

TEST_F(Devices, APrinterThatFailsSaysSoAndCanBeMended) {
    const auto port = printerAt("tray/out");
    EXPECT_TRUE(port->send("lost").failed());
    fs::create_directory(path("tray"));
    // The same port recovers once the directory exists, and the bytes that failed are not sent
    // along later.
    EXPECT_FALSE(port->send("kept").failed());
    EXPECT_EQ(directory.read("tray/out"), "kept");

    // Linux answers every write to /dev/full with "no space left", which has to be reported as a
    // lack of paper.
    EXPECT_TRUE(printerAt("/dev/full")->send("x").bits & PrinterStatus::outOfPaper);
    EXPECT_TRUE(printerAt("/dev/unplugged-printer")->send("x").failed());
    // Opening a pipe that nobody reads normally blocks for good, so the port must give an error
    // instead of hanging.
    ASSERT_EQ(std::system(("mkfifo " + path("unread")).c_str()), 0);
    EXPECT_TRUE(printerAt("unread")->send("x").failed());
}

TEST_F(Devices, ACommandGetsTheWholeJobAndStaysOffTheScreen) {
    testing::internal::CaptureStdout();
    const auto port = printerAt("|echo queued; cat >" + path("job"));
    // Collected before anything is checked, because a failure reported while the output is
    // captured would itself be swallowed.
    const bool failed =
        port->send(moreThanAPipeHolds).failed() || port->send("end").failed() || port->finish(60s)->failed();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_FALSE(failed);
    EXPECT_TRUE(directory.read("job") == moreThanAPipeHolds + "end");
}

TEST_F(Devices, ACommandThatRefusesDiesOrStallsIsAPrinterError) {
    const auto refusing = printerAt("|cat; exit 1");
    // The command has read the job, so its exit code of 1 can't show before finish().
    EXPECT_FALSE(refusing->send("x").failed());
    EXPECT_TRUE(refusing->finish(60s)->failed());
    EXPECT_EQ(printerAt("|true")->send(moreThanAPipeHolds).bits, PrinterStatus::ioError);
    // Never reads its input. The loop ends when the scratch directory is removed, so the process
    // doesn't outlive the test for long.
    const std::string stalling = "|while test -d " + directory.path().string() + "; do sleep 0.1; done";
    EXPECT_EQ(printerAt(stalling, 20ms)->send(moreThanAPipeHolds).bits, PrinterStatus::timeOut);
}

TEST_F(Devices, ARefusedJobIsKeptAndGivenWholeToANewRunWithTheReasonForTheLastRefusal) {
    const std::string words =
        R"(printf 'lp: \033\tDestination \302\253Q\302\273 refus\303\251e \342\202\254\n\n' >&2)";
    // Refuses the job until the file "mended" exists. "Sending" goes to standard output and must
    // stay out of the complaint, which is taken from standard error.
    const auto port = printerAt("|if test -e " + path("mended") + "; then cat >" + path("job") +
                                "; else cat >/dev/null; echo Sending; " + words + "; exit 1; fi");
    EXPECT_TRUE(port->keepsJob());
    EXPECT_FALSE(port->send("one\r\n").failed());
    EXPECT_FALSE(port->send(moreThanAPipeHolds).failed());
    EXPECT_TRUE(port->finish(60s)->failed());
    // Escape and tab each become a blank, letters turn into their codes in the PC character set,
    // the euro sign, which has none, becomes a question mark, and the line ends are dropped. The
    // literal is split because \x82 followed by an e would be read as one longer number.
    EXPECT_EQ(port->complaint(),
              "lp:   Destination \xAEQ\xAF refus\x82"
              "e ?");

    directory.write("mended", "");
    // Nothing is sent again by the caller; finish() itself starts the command anew and gives it
    // both parts of the kept job.
    EXPECT_EQ(port->finish(60s), PrinterStatus{});
    EXPECT_TRUE(directory.read("job") == "one\r\n" + moreThanAPipeHolds);
    directory.write("job", "");
    EXPECT_EQ(port->finish(60s), PrinterStatus{});
    EXPECT_EQ(directory.read("job"), "") << "a job that has printed is not sent again";
    EXPECT_FALSE(printerAt("tray")->keepsJob());
}

TEST_F(Devices, ACommandThatStallsIsStoppedBeforeItCanPrintAPartOfTheJob) {
    const std::string stallsThenPrints = "|sleep 0.5; cat >" + path("job");
    const auto port = printerAt(stallsThenPrints, 20ms);
    EXPECT_EQ(port->send(moreThanAPipeHolds).bits, PrinterStatus::timeOut);
    // Waits past the half second after which the command would have started to copy, so a process
    // that was not really stopped would have made the file by now.
    std::this_thread::sleep_for(700ms);
    EXPECT_FALSE(directory.has("job"));

    EXPECT_FALSE(port->send("sent again").failed());
    EXPECT_EQ(port->finish(60s), PrinterStatus{});
    EXPECT_EQ(directory.read("job"), "sent again");
}

/// The processes that this one has started and not yet reaped.
int childrenLeft() {
    int count = 0;
    // Linux lists children under the thread that started them, so every thread of the process has
    // to be looked at.
    for (const fs::directory_entry& task : fs::directory_iterator("/proc/self/task")) {
        std::ifstream children(task.path() / "children");
        for (pid_t id = 0; children >> id;) ++count;
    }
    return count;
}

TEST_F(Devices, ACommandMayTakeItsTimeOverAWholeJobAndIsReapedOnceLetGo) {
    const std::string slow = "|cat >>" + path("job") + "; sleep 0.3";
    const auto port = printerAt(slow, 20ms);
    EXPECT_FALSE(port->send("whole").failed());
    // With the whole job handed over, the 20 ms of patience no longer count. No value means the
    // command is still at work, which is not an error.
    EXPECT_EQ(port->finish(0ms), std::nullopt);
    EXPECT_EQ(port->finish(60s), PrinterStatus{});

    for (int job = 0; job < 3; ++job) {
        // The port is let go at the end of each round while its command is still asleep. The job
        // must be neither cut off nor waited for, and the finished process must still be
        // collected.
        const auto waitedFor = printerAt(slow, 20ms);
        EXPECT_FALSE(waitedFor->send("x").failed());
        EXPECT_EQ(waitedFor->finish(20ms), std::nullopt);
    }
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (childrenLeft() > 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(10ms);
    }
    EXPECT_EQ(childrenLeft(), 0);
    EXPECT_EQ(directory.read("job"), "wholexxx");
}

TEST_F(Devices, FindsOnlyExecutablesBesideTheProgram) {
    install("DutyBook.exe", "12345");
    directory.write("DUTYBOOK", "not executable");
    fs::create_directory(path("ARCHIVE"));
    install("ARCHIVE/INNER", "1");

    // Case and the .exe ending don't matter. The plain file DUTYBOOK matches the name exactly but
    // is passed over because it can't be executed.
    const ProgramFile found = host.findProgram("DUTYBOOK").value();
    EXPECT_EQ(found.path, path("DutyBook.exe"));
    EXPECT_EQ(found.size, 5);
    // A directory, a path below it, an absolute path, the parent, an empty name and a mere
    // beginning of a name are all refused.
    for (const char* name : {"ARCHIVE", "ARCHIVE/INNER", "/bin/sh", "..", "", "DUTY"}) {
        EXPECT_FALSE(host.findProgram(name)) << name;
    }
}

TEST_F(Devices, ReadsNoMoreThanTheSignOnBlock) {
    set("KOVA_SIGNON", path("block"));
    EXPECT_EQ(host.signOnBlock(), std::nullopt);
    directory.write("block", "short");
    EXPECT_EQ(host.signOnBlock(), "short");
    set("KOVA_SIGNON", "/dev/zero");
    // /dev/zero never ends, so this returns only if reading stops at 41 bytes.
    EXPECT_EQ(host.signOnBlock(), std::string(41, '\0'));
}

TEST_F(Devices, ComspecComesBeforeShell) {
    install("interpreter", "#!/bin/sh\necho \"$@\" >" + path("asked"));
    set("SHELL", "/bin/false");
    set("COMSPEC", path("interpreter"));
    host.runCommand("ls -L");
    // /bin/false would have left no file, so its contents prove which of the two was run and with
    // which arguments.
    EXPECT_EQ(directory.read("asked"), "-c ls -L\n");
}

TEST_F(Devices, ACommandReachesTheShellWithTheLettersThatWereTyped) {
    install("interpreter", "#!/bin/sh\necho \"$@\" >" + path("asked"));
    set("COMSPEC", path("interpreter"));
    host.runCommand("mkdir M\x81ller-\x9C\xE1-\xFB");
    EXPECT_EQ(directory.read("asked"), "-c mkdir Müller-£ß-√\n");
}

TEST_F(Devices, OneProgramAtATimeHasTheTurnToHandOverAndTheOneStartedInItsPlaceGivesItUp) {
    const auto turnIsFree = [&] {
        // A lock taken with flock belongs to the opened file and not to the process, so a fresh
        // open conflicts even with a lock held by this same process. Closing the probe gives up
        // what it may have gained.
        const int probe = open(directory.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        const bool free = flock(probe, LOCK_EX | LOCK_NB) == 0;
        close(probe);
        return free;
    };
    {
        PosixHost leaving{directory.path(), directory.path()};
        leaving.takeHandOverTurn();
    }
    EXPECT_FALSE(turnIsFree()) << "the turn outlives the program that took it";

    PosixHost otherStation{directory.path(), directory.path(), 50ms};
    const auto asked = std::chrono::steady_clock::now();
    // Waits its 50 ms for the turn and then carries on without it, so a program that never
    // finishes its start can't block the others for ever.
    otherStation.takeHandOverTurn();
    EXPECT_GE(std::chrono::steady_clock::now() - asked, 50ms);
    EXPECT_FALSE(turnIsFree());

    PosixHost started{directory.path(), directory.path()};
    // Plays the program started in place of the first one: it ends the turn that the first took
    // and also clears the variable, so that the next station can have its turn.
    started.handOverDone();
    EXPECT_TRUE(turnIsFree());
    EXPECT_EQ(std::getenv("KOVA_HANDOVER_TURN"), nullptr);

    otherStation.takeHandOverTurn();
    EXPECT_FALSE(turnIsFree());
    otherStation.handOverDone();
    EXPECT_TRUE(turnIsFree());
}

}  // namespace
}  // namespace kova::test
