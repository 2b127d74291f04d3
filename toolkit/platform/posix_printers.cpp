#include "toolkit/platform/posix_printers.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "toolkit/platform/child_process.h"
#include "toolkit/platform/code_page.h"
#include "toolkit/platform/environment.h"
#include "toolkit/platform/signals.h"

namespace kova {

namespace {

using std::chrono::milliseconds;

constexpr PrinterStatus offLine{PrinterStatus::ioError};
constexpr PrinterStatus timedOut{PrinterStatus::timeOut};
constexpr PrinterStatus paperOut{PrinterStatus::outOfPaper | PrinterStatus::selected |
                                 PrinterStatus::notBusy};
/// How long a command that refused its job is given to say why and end, before it is stopped.
constexpr milliseconds lastWords{250};
/// How much of the end of a command's standard error is read for its last line.
constexpr std::size_t wordsRead = 4096;

PrinterStatus writeAll(const Descriptor& output, std::string_view bytes, milliseconds patience) {
    const HeldSignals refusals{SIGPIPE, SIGXFSZ};
    while (!bytes.empty()) {
        pollfd room{.fd = output.get(), .events = POLLOUT};
        const int ready = poll(&room, 1, static_cast<int>(patience.count()));
        if (ready < 0 && errno == EINTR) continue;
        if (ready == 0) return timedOut;
        const ssize_t written = write(output.get(), bytes.data(), bytes.size());
        if (written > 0) {
            bytes.remove_prefix(written);
            continue;
        }
        const int error = written == 0 ? EAGAIN : errno;
        refusals.discard();
        // The parallel port's driver reports the end of the paper as a full disk.
        return error == EAGAIN ? timedOut : error == ENOSPC ? paperOut : offLine;
    }
    return {};
}

/// The last line of a file that holds more than blanks, without the blanks around it.
std::string lastLineOf(const Descriptor& file) {
    struct stat facts {};
    if (fstat(file.get(), &facts) != 0) return {};
    const auto length = std::min<std::size_t>(facts.st_size, wordsRead);
    std::string bytes(length, '\0');
    const ssize_t read = pread(file.get(), bytes.data(), length, facts.st_size - static_cast<off_t>(length));
    bytes.resize(std::max<ssize_t>(read, 0));

    constexpr std::string_view blanks = " \t\r\n";
    const std::size_t end = bytes.find_last_not_of(blanks);
    if (end == std::string::npos) return {};
    const std::size_t lineStart = bytes.find_last_of('\n', end) + 1;
    const std::size_t start = bytes.find_first_not_of(blanks, lineStart);
    return bytes.substr(start, end + 1 - start);
}

/// A job on its way to a file or a device, which takes it a line at a time.
class DeviceConnection : public PrinterPort {
public:
    DeviceConnection(std::string path, milliseconds patience) : path_(std::move(path)), patience_(patience) {}

    PrinterStatus send(std::string_view bytes) override {
        if (bytes.empty()) return {};
        if (!output_) output_ = open();
        if (!output_) return offLine;
        const PrinterStatus status = writeAll(output_, bytes, patience_);
        // A printer that is only slow keeps its connection, so that the job stays in one piece.
        if (status.failed() && status.bits != timedOut.bits) output_.close();
        return status;
    }

    std::optional<PrinterStatus> finish(milliseconds /*limit*/) override {
        // Only now may the system tell that written bytes were lost.
        return output_.close() ? PrinterStatus{} : offLine;
    }

private:
    Descriptor open() const {
        // A printer that is unplugged has no device, and a file must not take its place.
        const int creation = path_.starts_with("/dev/") ? 0 : O_CREAT;
        return Descriptor(
            ::open(path_.c_str(), O_WRONLY | O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | creation, 0666));
    }

    std::string path_;
    milliseconds patience_;
    Descriptor output_;
};

/// A job on its way to a command, which takes it whole. The job is kept until a run of the command has ended
/// well with it, and a run that refused it is followed by one that is given all of it.
class CommandConnection : public PrinterPort {
public:
    CommandConnection(std::string command, milliseconds patience)
        : command_(std::move(command)), patience_(patience) {}
    CommandConnection(const CommandConnection&) = delete;
    CommandConnection& operator=(const CommandConnection&) = delete;
    ~CommandConnection() override {
        // A job that was never ended must not be printed in part.
        if (run_ && run_->input) run_->process.signalGroup(SIGTERM);
    }

    PrinterStatus send(std::string_view bytes) override {
        if (bytes.empty()) return {};
        job_ += bytes;
        const PrinterStatus status = feed();
        // The caller sends refused bytes again, or gives the job up.
        if (status.failed()) job_.resize(job_.size() - bytes.size());
        return status;
    }

    std::optional<PrinterStatus> finish(milliseconds limit) override {
        if (job_.empty()) return PrinterStatus{};
        if (!run_) {
            if (const PrinterStatus status = feed(); status.failed()) return status;
        }
        run_->input.close();
        // A command may take its time over a job that it has read whole: that is no failure.
        if (!run_->process.ends(limit)) return std::nullopt;
        if (!run_->process.succeeded()) {
            drop();
            return offLine;
        }
        run_.reset();
        job_.clear();
        return PrinterStatus{};
    }

    bool keepsJob() const override { return true; }
    std::string complaint() const override { return complaint_; }

private:
    /// The command at work on the job, and its standard error.
    struct Run {
        ChildProcess process;
        Descriptor input;
        Descriptor errors;
    };

    /// Gives the command the part of the job that its run has not had, starting a run if none is at work.
    PrinterStatus feed() {
        if (!run_) run_ = start();
        if (!run_) return offLine;
        const PrinterStatus status = writeAll(run_->input, std::string_view(job_).substr(taken_), patience_);
        if (status.failed()) {
            drop();
            return status;
        }
        taken_ = job_.size();
        return {};
    }

    std::optional<Run> start() {
        taken_ = 0;
        complaint_.clear();
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0) return std::nullopt;
        const Descriptor reading(ends[0]);
        Descriptor writing(ends[1]);
        fcntl(writing.get(), F_SETFL, O_NONBLOCK);
        // Kept in memory, what the command says can neither fill a pipe and stall it nor wait for a reader.
        Descriptor errors(memfd_create("printer command's errors", MFD_CLOEXEC));
        if (!errors) return std::nullopt;
        try {
            ChildProcess process({standardShell, "-c", command_}, reading, errors);
            return Run{std::move(process), std::move(writing), std::move(errors)};
        } catch (const std::system_error&) {
            return std::nullopt;
        }
    }

    /// Ends a run that refused the job, and keeps what it said.
    void drop() {
        // A stalled command is stopped before the end of its input could make it print a part of the job.
        if (!run_->process.ends(lastWords)) run_->process.signalGroup(SIGTERM);
        complaint_ = codePageText(lastLineOf(run_->errors));
        run_.reset();
    }

    std::string command_;
    milliseconds patience_;
    std::string job_;         ///< every byte of the job so far
    std::size_t taken_ = 0;   ///< how many of them the run at work has been given
    std::optional<Run> run_;  ///< none before the first byte, and after a refusal
    std::string complaint_;
};

}  // namespace

std::unique_ptr<PrinterPort> PosixPrinters::open(int port) {
    const std::string device = "LPT" + std::to_string(port);
    const std::string target = environmentValue("KOVA_" + device).value_or(device + ".PRN");
    if (target.starts_with('|')) return std::make_unique<CommandConnection>(target.substr(1), patience_);
    return std::make_unique<DeviceConnection>((dataDirectory_ / target).string(), patience_);
}

}  // namespace kova
