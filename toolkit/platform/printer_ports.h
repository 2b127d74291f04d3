#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace kova {

/// The status byte of a parallel printer.
struct PrinterStatus {
    static constexpr std::uint8_t timeOut = 0x01;
    static constexpr std::uint8_t ioError = 0x08;
    static constexpr std::uint8_t selected = 0x10;
    static constexpr std::uint8_t outOfPaper = 0x20;
    static constexpr std::uint8_t notBusy = 0x80;

    std::uint8_t bits = selected | notBusy;

    bool failed() const { return (bits & (timeOut | 0x02 | ioError | outOfPaper)) != 0; }
    bool operator==(const PrinterStatus&) const = default;
};

/// One job's connection to a printer. It connects at the first byte, and again after a failure.
///
/// A file or a device takes the job a line at a time, and a line that it refused is sent again. A command
/// takes the job whole: the port keeps the job until a run of the command has ended well with it, and after a
/// refusal it gives the whole job to a new run.
class PrinterPort {
public:
    virtual ~PrinterPort() = default;

    /// After a refusal, the bytes are sent again, or the job is given up.
    virtual PrinterStatus send(std::string_view bytes) = 0;
    /// Ends the job, and waits at most `limit` to hear how it went: none yet while a command that takes the
    /// job is still at work on it. Ask again to wait longer. A command that read the job and then refused it
    /// is found out only here; one whose port is destroyed first goes on by itself.
    virtual std::optional<PrinterStatus> finish(std::chrono::milliseconds limit) = 0;
    /// Whether, once finish() has told of a refusal, asking it again gives the whole job to the printer anew.
    virtual bool keepsJob() const { return false; }
    /// Why the printer last refused, in its own words; empty where it said nothing.
    virtual std::string complaint() const { return {}; }
};

/// LPT1 to LPT4.
class PrinterPorts {
public:
    virtual ~PrinterPorts() = default;

    virtual std::unique_ptr<PrinterPort> open(int port) = 0;
};

}  // namespace kova
