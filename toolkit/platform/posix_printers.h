#pragma once

#include <chrono>
#include <filesystem>

#include "toolkit/platform/printer_ports.h"

namespace kova {

/// The real printers. KOVA_LPT1 to KOVA_LPT4 each name a file or a device, or "|" and a command that reads
/// the job. Without one, output is appended to LPT1.PRN and so on in the data directory.
class PosixPrinters : public PrinterPorts {
public:
    /// A printer that takes nothing for as long as `patience` has timed out.
    explicit PosixPrinters(std::filesystem::path dataDirectory,
                           std::chrono::milliseconds patience = std::chrono::seconds(10))
        : dataDirectory_(std::move(dataDirectory)), patience_(patience) {}

    std::unique_ptr<PrinterPort> open(int port) override;

private:
    std::filesystem::path dataDirectory_;
    std::chrono::milliseconds patience_;
};

}  // namespace kova
