#pragma once

#include <chrono>
#include <filesystem>

#include "toolkit/platform/host.h"

namespace kova {

/// The real operating system. KOVA_SIGNON names the file of the sign-on block, and the command interpreter
/// is COMSPEC, else SHELL, else the standard shell. The turn to hand over is a lock on the data directory,
/// passed on to the next program in KOVA_HANDOVER_TURN. The default patience is long enough for a program to
/// start and read its hand-over file; a station that takes longer, at a prompt or stopped, is not waited for.
class PosixHost : public Host {
public:
    explicit PosixHost(std::filesystem::path programDirectory, std::filesystem::path dataDirectory = ".",
                       std::chrono::milliseconds handOverPatience = std::chrono::seconds(3))
        : programDirectory_(std::move(programDirectory)),
          dataDirectory_(std::move(dataDirectory)),
          handOverPatience_(handOverPatience) {}

    std::optional<std::string> signOnBlock() const override;
    std::optional<ProgramFile> findProgram(std::string_view name) const override;
    void runCommand(std::optional<std::string_view> command) override;
    MemoryFigures memory() const override;
    void takeHandOverTurn() override;
    void handOverDone() override;

private:
    std::filesystem::path programDirectory_;
    std::filesystem::path dataDirectory_;
    std::chrono::milliseconds handOverPatience_;
    int turn_ = -1;  ///< the descriptor that holds the turn; it outlives this object on purpose
};

}  // namespace kova
