// kovatool builds the files that are supplied with KOVA, and those that an installation needs, from text.

#include <array>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <vector>

#include "tools/command.h"

namespace kova {
namespace {

constexpr int usageStatus = 2;

struct Command {
    std::string_view name;
    std::string_view usage;
    std::size_t leastArguments;
    std::string_view purpose;
    int (*run)(Arguments arguments, std::ostream& errors);
};

constexpr std::array commands{
    Command{"screens", "OUTPUT [FILE...]", 1, "Build the screen library from the sources in screens/.",
            screensCommand},
};

void printUsage(std::ostream& out) {
    out << "Usage:\n";
    for (const Command& command : commands)
        out << "  kovatool " << command.name << ' ' << command.usage << "\n      " << command.purpose << '\n';
}

int run(Arguments words) {
    if (!words.empty() && words.back() == "--help") {
        printUsage(std::cout);
        return EXIT_SUCCESS;
    }
    for (const Command& command : commands) {
        if (words.size() > command.leastArguments && words.front() == command.name)
            return command.run(words.subspan(1), std::cerr);
    }
    printUsage(std::cerr);
    return usageStatus;
}

}  // namespace
}  // namespace kova

int main(int argc, char** argv) {
    try {
        return kova::run(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& error) {
        std::cerr << "kovatool: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
