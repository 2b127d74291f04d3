#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace kova::test {

/// Where the build has put the programs and the files supplied with them.
std::filesystem::path binDirectory();
/// The root of the source tree.
std::filesystem::path sourceDirectory();

/// A whole file; empty when it is missing.
std::string readFile(const std::filesystem::path& path);
void writeFile(const std::filesystem::path& path, std::string_view bytes);

/// An empty directory that is removed with all it holds.
class ScratchDirectory {
public:
    ScratchDirectory();
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;
    ~ScratchDirectory();

    const std::filesystem::path& path() const { return path_; }
    std::string read(std::string_view name) const { return readFile(path_ / name); }
    void write(std::string_view name, std::string_view bytes) const { writeFile(path_ / name, bytes); }
    bool has(std::string_view name) const { return std::filesystem::exists(path_ / name); }

private:
    std::filesystem::path path_;
};

}  // namespace kova::test
