/*
 * Turns names into the short upper-case form in which files are opened. plainFileName tests stem
 * and extension with isPlainName and then hands the name to shortName, which checks nothing itself
 * and also takes paths.
 */
#include "toolkit/files/file_names.h"

#include <algorithm>

#include "toolkit/values/text.h"

namespace kova {
namespace {

constexpr int longestStem = 8;

bool isNameCharacter(char character) {
    const char letter = upper(character);
    const bool accented = codeOf(character) >= 0x80 && codeOf(character) <= 0xA5;
    return (letter >= 'A' && letter <= 'Z') || accented || contains("0123456789!#$%&'()-@^_`{}~", character);
}

}  // namespace

bool isPlainName(std::string_view stem) {
    const std::string name = trim(stem);
    return !name.empty() && std::ranges::all_of(name, isNameCharacter);
}

std::string shortName(std::string_view path) {
    const std::size_t separator = path.find_last_of("\\/:");
    const std::size_t start = separator == std::string_view::npos ? 0 : separator + 1;
    const std::string name = upper(trim(path.substr(start)));
    // Without a point the whole name is the stem and the extension is empty.
    const std::size_t point = std::min(name.find('.'), name.size());
    // Trimmed after the cut, which may end on a blank: "monthly report.txt" is cut to "MONTHLY "
    // and becomes MONTHLY.TXT.
    const std::string stem = trimRight(mid(name.substr(0, point), 1, longestStem));
    const std::string extension = name.substr(point);
    return join(path.substr(0, start), stem, extension == "." ? "" : extension);
}

std::optional<std::string> plainFileName(std::string_view name) {
    const std::size_t point = name.find('.');
    const std::string_view extension = point == std::string_view::npos ? "" : name.substr(point + 1);
    // A second point fails, as it is no name character, while "LIST." passes and becomes LIST.
    if (!isPlainName(name.substr(0, point)) || !(isBlank(extension) || isPlainName(extension))) {
        return std::nullopt;
    }
    return shortName(name);
}

}  // namespace kova
