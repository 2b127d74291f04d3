#include "toolkit/platform/posix_printers.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "toolkit/platform/child_process.h"
#include "toolkit/platform/environment.h"
#include "toolkit/platform/signals.h"

namespace kova {

namespace {

using std::chrono::milliseconds;

constexpr PrinterStatus offLine{PrinterStatus::ioError};
constexpr PrinterStatus timedOut{PrinterStatus::timeOut};
constexpr PrinterStatus paperOut{PrinterStatus::outOfPaper | PrinterStatus::selected |
                                 PrinterStatus::notBusy};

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

/// A job on its way to a file, a device or a command.
class Connection : public PrinterPort {
public:
    Connection(std::string target, milliseconds patience) : target_(std::move(target)), patience_(patience) {}

    PrinterStatus send(std::string_view bytes) override {
        if (bytes.empty()) return {};
        if (!output_) output_ = target_.starts_with('|') ? startCommand() : openFile();
        if (!output_) return offLine;
        const PrinterStatus status = writeAll(output_, bytes, patience_);
        // A printer that is only slow keeps its connection, so that the job stays in one piece.
        if (status.failed() && status.bits != timedOut.bits) disconnect();
        return status;
    }

    std::optional<PrinterStatus> finish(milliseconds limit) override {
        lost_ = !output_.close() || lost_;
        // A command may take its time over a job that it has read whole: that is no failure.
        if (command_ && !command_->ends(limit)) return std::nullopt;
        const bool refused = command_ && !command_->succeeded();
        command_.reset();
        return std::exchange(lost_, false) || refused ? offLine : PrinterStatus{};
    }

private:
    Descriptor openFile() const {
        // A printer that is unplugged has no device, and a file must not take its place.
        const int creation = target_.starts_with("/dev/") ? 0 : O_CREAT;
        return Descriptor(::open(target_.c_str(),
                                 O_WRONLY | O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | creation, 0666));
    }

    Descriptor startCommand() {
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0) return {};
        const Descriptor reading(ends[0]);
        Descriptor writing(ends[1]);
        fcntl(writing.get(), F_SETFL, O_NONBLOCK);
        try {
            command_ = ChildProcess({standardShell, "-c", target_.substr(1)}, reading);
        } catch (const std::system_error&) {
            return {};
        }
        return writing;
    }

    /// Drops the connection; a command that is still there goes on by itself.
    void disconnect() {
        output_.close();
        command_.reset();
    }

    std::string target_;
    milliseconds patience_;
    Descriptor output_;
    std::optional<ChildProcess> command_;
    bool lost_ = false;  ///< since the job began, written bytes were lost
};

}  // namespace

std::unique_ptr<PrinterPort> PosixPrinters::open(int port) {
    const std::string device = "LPT" + std::to_string(port);
    const std::string target = environmentValue("KOVA_" + device).value_or(device + ".PRN");
    return std::make_unique<Connection>(target.starts_with('|') ? target : (dataDirectory_ / target).string(),
                                        patience_);
}

}  // namespace kova
