#pragma once

#include <chrono>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "toolkit/platform/host.h"
#include "toolkit/platform/printer_ports.h"

namespace kova::test {

/// Printers that keep what they are sent.
class FakePrinters : public PrinterPorts {
public:
    std::unique_ptr<PrinterPort> open(int port) override { return std::make_unique<Port>(*this, port); }

    /// The next `sends` sends, or all until mend(), print nothing and answer with these status bits.
    void refuse(std::uint8_t status, int sends = std::numeric_limits<int>::max()) {
        refusal_.bits = status;
        refusalsLeft_ = sends;
    }
    void mend() { refusalsLeft_ = 0; }

    std::map<int, std::string> printed;  ///< by port number
    PrinterStatus statusAtFinish;
    int jobsFinished = 0;
    /// Asked for the end of a job, a printer is still at work on it this many times more.
    int busyAtFinish = 0;

private:
    class Port : public PrinterPort {
    public:
        Port(FakePrinters& printers, int number) : printers_(printers), number_(number) {}

        PrinterStatus send(std::string_view bytes) override {
            if (printers_.refusalsLeft_ > 0) {
                --printers_.refusalsLeft_;
                return printers_.refusal_;
            }
            printers_.printed[number_] += bytes;
            return {};
        }

        std::optional<PrinterStatus> finish(std::chrono::milliseconds /*limit*/) override {
            if (printers_.busyAtFinish > 0) {
                --printers_.busyAtFinish;
                return std::nullopt;
            }
            ++printers_.jobsFinished;
            return printers_.statusAtFinish;
        }

    private:
        FakePrinters& printers_;
        int number_;
    };

    PrinterStatus refusal_;
    int refusalsLeft_ = 0;
};

/// A host that has what the test gives it, and only notes the commands that it is to run.
class FakeHost : public Host {
public:
    std::optional<std::string> signOnBlock() const override { return signOn; }
    std::optional<ProgramFile> findProgram(std::string_view name) const override {
        const auto found = programs.find(std::string(name));
        return found == programs.end() ? std::nullopt : std::optional(found->second);
    }
    void runCommand(std::optional<std::string_view> command) override { commands.emplace_back(command); }
    MemoryFigures memory() const override { return freeMemory; }
    void takeHandOverTurn() override { holdsHandOverTurn = true; }
    void handOverDone() override { holdsHandOverTurn = false; }

    /// Puts a program beside the running one; its path is "/programs/" and its name.
    void install(const std::string& name, std::int64_t size = 100'000) {
        programs[name] = {.path = "/programs/" + name, .size = size};
    }

    std::optional<std::string> signOn;
    std::map<std::string, ProgramFile> programs;       ///< by name, without ".EXE"
    std::vector<std::optional<std::string>> commands;  ///< no text: the interpreter itself
    MemoryFigures freeMemory{.stack = 8'000, .strings = 40'000, .available = 300'000};
    bool holdsHandOverTurn = false;
};

}  // namespace kova::test
