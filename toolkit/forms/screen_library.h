#pragma once

#include <map>
#include <string>
#include <string_view>

#include "toolkit/files/files.h"

namespace kova {

/// The form backgrounds and help pages.
class ScreenLibrary {
public:
    enum class Search { LibraryFirst, SeparateFilesFirst };

    ScreenLibrary(Console& console, Files& files);

    /// Loads a library. Without one the program warns once and runs on with bare screens.
    void helpOpen(std::string_view name, Search search = Search::LibraryFirst);
    /// Draws a topic, from the library or from a file of its name, over what is on the screen.
    void help(std::string_view topic);

private:
    void readIndex();
    /// Each is false when it has no such topic.
    bool drawFromLibrary(std::string_view key);
    bool drawFromFile(std::string_view key);
    /// Warns of a missing screen, the first time only.
    void helpMissing(std::string_view name);

    Console& console_;
    Files& files_;
    Search search_ = Search::LibraryFirst;
    std::string library_;                ///< the whole file
    std::map<std::string, int> starts_;  ///< where in it each topic's screen starts, by its padded name
    bool warned_ = false;
};

/// Draws one compressed screen. Whatever the stream holds, it stays inside the stream and the screen.
void scrLoad(Console& console, std::string_view stream);

}  // namespace kova
