/*
 * Reads and writes whole files byte for byte, and makes temporary directories that go when their
 * owner does.
 */
#include "tests/rig/paths.h"

#include <fstream>
#include <random>
#include <sstream>

namespace kova::test {

std::filesystem::path binDirectory() {
    return KOVA_BIN_DIRECTORY;
}

std::filesystem::path sourceDirectory() {
    return KOVA_SOURCE_DIRECTORY;
}

std::string readFile(const std::filesystem::path& path) {
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

void writeFile(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

ScratchDirectory::ScratchDirectory() {
    std::random_device random;
    do {
        // create_directory() returns false for a directory that already exists, so another number
        // is drawn.
        path_ = std::filesystem::temp_directory_path() / ("kova-test-" + std::to_string(random()));
    } while (!std::filesystem::create_directory(path_));
}

ScratchDirectory::~ScratchDirectory() {
    std::error_code ignored;
    // The overload with an error code reports a failure there instead of throwing out of the
    // destructor.
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace kova::test
