#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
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
class PrinterPort {
public:
    virtual ~PrinterPort() = default;

    virtual PrinterStatus send(std::string_view bytes) = 0;
    /// Ends the job, and waits at most `limit` to hear how it went: none yet while a command that takes the
    /// job is still at work on it. Ask again to wait longer. A command that refused the job is found out only
    /// here; one whose port is destroyed first goes on by itself.
    virtual std::optional<PrinterStatus> finish(std::chrono::milliseconds limit) = 0;
};

/// LPT1 to LPT4.
class PrinterPorts {
public:
    virtual ~PrinterPorts() = default;

    virtual std::unique_ptr<PrinterPort> open(int port) = 0;
};

}  // namespace kova
