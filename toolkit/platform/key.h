#pragma once

namespace kova {

/// One key press: the code page 437 character of a key that has one, else minus its scan code.
enum class Key : int {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Enter = 13,
    Esc = 27,
    Space = 32,

    ShiftTab = -15,
    AltR = -19,
    AltT = -20,
    AltO = -24,
    AltS = -31,
    AltD = -32,
    AltB = -48,
    F1 = -59,
    F2 = -60,
    F3 = -61,
    F4 = -62,
    F5 = -63,
    F6 = -64,
    F7 = -65,
    F8 = -66,
    F9 = -67,
    F10 = -68,
    Home = -71,
    Up = -72,
    PgUp = -73,
    Left = -75,
    Right = -77,
    End = -79,
    Down = -80,
    PgDn = -81,
    Ins = -82,
    Del = -83,
    AltF1 = -104,
    AltF10 = -113,
    CtrlLeft = -115,
    CtrlRight = -116,
    CtrlEnd = -117,
    CtrlHome = -119,
};

constexpr Key keyOf(char character) {
    return static_cast<Key>(static_cast<unsigned char>(character));
}

constexpr bool hasCharacter(Key key) {
    return key > Key::None;
}

/// The key's character, or '\0' for a key without one.
constexpr char characterOf(Key key) {
    return hasCharacter(key) ? static_cast<char>(key) : '\0';
}

/// F1 to F10 by number.
constexpr Key functionKey(int number) {
    return static_cast<Key>(static_cast<int>(Key::F1) + 1 - number);
}

/// 1 to 10 for F1 to F10, 0 for any other key.
constexpr int functionNumber(Key key) {
    return key <= Key::F1 && key >= Key::F10 ? static_cast<int>(Key::F1) + 1 - static_cast<int>(key) : 0;
}

}  // namespace kova
