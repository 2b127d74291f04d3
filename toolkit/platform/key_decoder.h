#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "toolkit/platform/key.h"

namespace kova {

/// Escape sequences and the keys that send them.
using KeySequences = std::map<std::string, Key, std::less<>>;

struct DecodedKey {
    Key key = Key::None;     ///< None: the bytes mean nothing here and are to be dropped
    std::size_t length = 0;  ///< the bytes used up
};

/// Turns what a terminal sends into keys. It knows the sequences of xterm, the VT220, rxvt and the Linux
/// console, whatever the terminal calls itself.
///
/// Esc before a letter, Backspace or F1 means Alt. Before any other key it is itself: Alt with a digit or
/// with F10 means nothing here, whereas Esc and that key, which arrive together when typed ahead or over a
/// slow line, are how a refused date is entered again or given up.
class KeyDecoder {
public:
    /// The terminal's own sequences come before the common ones.
    explicit KeyDecoder(KeySequences own = {}) : own_(std::move(own)) {}

    /// The key that the bytes begin with; nothing while that depends on bytes still to come.
    std::optional<DecodedKey> decode(std::string_view bytes) const;
    /// The same when no more bytes are coming. There must be at least one.
    DecodedKey decodeLast(std::string_view bytes) const;

private:
    std::optional<DecodedKey> escapeSequence(std::string_view bytes) const;
    std::optional<DecodedKey> doubleEscape(std::string_view bytes) const;

    KeySequences own_;
};

}  // namespace kova
