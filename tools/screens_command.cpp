/*
 * Reads all sources into one ScreenSource, so that names are compared across files, and writes the
 * library only if there was no mistake; otherwise it lists the mistakes and leaves the output
 * alone.
 */
#include <cstdlib>

#include "tools/command.h"
#include "tools/screen_source.h"

namespace kova {

int screensCommand(Arguments arguments, std::ostream& errors) {
    ScreenSource source;
    for (const std::string& path : arguments.subspan(1)) source.read(path, loadFile(path));
    for (const std::string& mistake : source.mistakes) errors << mistake << '\n';
    if (!source.mistakes.empty()) return EXIT_FAILURE;
    saveFile(arguments.front(), packLibrary(source.topics));
    return EXIT_SUCCESS;
}

}  // namespace kova
