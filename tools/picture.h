#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/platform/terminal.h"

namespace kova {

/// The cells of one topic of the screen library. A new picture is transparent all over.
class Picture {
public:
    Picture();

    void put(Position place, Cell cell);
    /// Recolours a text wherever it stands. False when it stands nowhere.
    bool paint(std::string_view text, Attr attr);
    /// The compressed screen.
    std::string packScreen() const;

private:
    std::array<Cell, screenRows * screenColumns> cells_;
};

/// A picture and the names that it goes by.
struct Topic {
    std::vector<std::string> names;
    Picture picture;
};

/// The bytes of a screen library. A picture is stored once, however many names it has.
std::string packLibrary(const std::vector<Topic>& topics);

}  // namespace kova
