#pragma once

#include "tests/rig/fake_devices.h"
#include "tests/rig/files_test.h"
#include "toolkit/output/printer.h"

namespace kova::test {

/// A station with printers that keep what they are sent.
class OutputTest : public FilesTest {
protected:
    static constexpr std::uint8_t offLine = PrinterStatus::ioError;

    void writeWork(std::string_view name, std::string_view bytes) {
        files.createWork(name).replaceAll(bytes);
    }

    /// The message in the printer's error window.
    std::string printerMessage() const { return trimRight(screen.at(11, 27, 29)); }

    FakePrinters printers;
    Printer printer{console, files, printers, settings};
};

/// A printer code file of the given records.
inline std::string codeFile(std::initializer_list<std::string_view> records) {
    std::string bytes;
    for (const std::string_view record : records) bytes += leftJustify(record, 80);
    return bytes;
}

}  // namespace kova::test
