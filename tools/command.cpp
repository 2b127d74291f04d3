/*
 * Reads and writes whole files as plain bytes. Saving goes through a draft beside the target,
 * which takes the target's name only once it is completely written.
 */
#include "tools/command.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace kova {

std::string loadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file || std::filesystem::is_directory(path)) throw std::runtime_error("cannot read " + path);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void saveFile(const std::string& path, std::string_view bytes) {
    const std::string draft = path + ".new";
    std::ofstream file(draft, std::ios::binary);
    file << bytes;
    // Closing writes out what is still buffered, so a late failure shows in the stream before the
    // rename.
    file.close();
    std::error_code error;
    if (file) std::filesystem::rename(draft, path, error);
    if (file && !error) return;
    std::filesystem::remove(draft, error);
    throw std::runtime_error("cannot write " + path);
}

}  // namespace kova
