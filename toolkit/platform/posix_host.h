#pragma once

#include <filesystem>

#include "toolkit/platform/host.h"

namespace kova {

/// The real operating system. KOVA_SIGNON names the file of the sign-on block, and the command interpreter
/// is COMSPEC, else SHELL, else the standard shell.
class PosixHost : public Host {
public:
    explicit PosixHost(std::filesystem::path programDirectory)
        : programDirectory_(std::move(programDirectory)) {}

    std::optional<std::string> signOnBlock() const override;
    std::optional<ProgramFile> findProgram(std::string_view name) const override;
    void runCommand(std::optional<std::string_view> command) override;
    MemoryFigures memory() const override;

private:
    std::filesystem::path programDirectory_;
};

}  // namespace kova
