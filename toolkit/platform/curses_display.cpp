#include "toolkit/platform/curses_display.h"

#include <langinfo.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <span>
#include <stdexcept>
#include <utility>

#include "toolkit/platform/code_page.h"
#include "toolkit/platform/environment.h"
#include "toolkit/platform/signals.h"

#define NCURSES_NOMACROS
#define NCURSES_WIDECHAR 1
#include <curses.h>

namespace kova {

namespace {

constexpr std::pair<const char*, Key> keyCapabilities[] = {
    {"kcuu1", Key::Up},       {"kcud1", Key::Down},      {"kcub1", Key::Left},     {"kcuf1", Key::Right},
    {"khome", Key::Home},     {"kend", Key::End},        {"kpp", Key::PgUp},       {"knp", Key::PgDn},
    {"kich1", Key::Ins},      {"kdch1", Key::Del},       {"kcbt", Key::ShiftTab},  {"kent", Key::Enter},
    {"kLFT5", Key::CtrlLeft}, {"kRIT5", Key::CtrlRight}, {"kHOM5", Key::CtrlHome}, {"kEND5", Key::CtrlEnd},
    {"kf1", Key::F1},         {"kf2", Key::F2},          {"kf3", Key::F3},         {"kf4", Key::F4},
    {"kf5", Key::F5},         {"kf6", Key::F6},          {"kf7", Key::F7},         {"kf8", Key::F8},
    {"kf9", Key::F9},         {"kf10", Key::F10},
};

/// The VT100's drawing characters, each with the glyphs that it stands in for.
constexpr std::pair<char, std::u32string_view> drawingCharacters[] = {
    {'q', U"─═"},   {'x', U"│║"},   {'l', U"┌╔╒╓"}, {'k', U"┐╗╕╖"}, {'m', U"└╚╘╙"}, {'j', U"┘╝╛╜"},
    {'t', U"├╠╞╟"}, {'u', U"┤╣╡╢"}, {'w', U"┬╦╤╥"}, {'v', U"┴╩╧╨"}, {'n', U"┼╬╪╫"}, {'a', U"░▒▓█"},
};

/// The arguments of the capability that sets the cursor's style.
enum CursorStyle { UsersOwn = 0, BlinkingBlock = 1, BlinkingUnderline = 3 };

/// The keypad's application mode, in which some emulators send a digit's code for an arrow.
constexpr std::string_view applicationKeypad = "\x1B=";
/// xterm's way out of its meta mode, which would send Alt and a letter as an accented letter.
constexpr std::string_view xtermMetaOff = "\x1B[?1034l";
/// xterm's settings of what Alt sends, its eight-bit input and an Esc before the key; "s" after them saves
/// them and "r" puts them back.
constexpr std::string_view xtermAltSettings = "\x1B[?1034;1036";

/// A text of the terminal's description; empty when it has none.
std::string capability(const char* name) {
    const char* text = tigetstr(name);
    return text && reinterpret_cast<std::intptr_t>(text) != -1 ? text : "";
}

std::string cursorStyle(CursorStyle style) {
    const std::string pattern = capability("Ss");
    const char* sequence = pattern.empty() ? nullptr : tiparm(pattern.c_str(), style);
    return sequence ? sequence : "";
}

/// Sends a sequence past curses.
void send(const std::string& sequence) {
    putp(sequence.c_str());
    std::fflush(stdout);
}

/// A text of the terminal's description without its marks for delays, to be written past curses.
std::string undelayed(const char* name) {
    const std::string sequence = capability(name);
    return sequence.substr(0, sequence.find("$<"));
}

/// This terminal's key modes.
KeyModes terminalKeyModes() {
    return keyModes(undelayed("smkx"), undelayed("rmkx"), undelayed("rmm"));
}

/// What undoes all that the program does to the terminal. The screen that curses drew on may be kept in
/// sight.
std::string farewell(bool keepScreen = false) {
    std::string text = cursorStyle(UsersOwn);
    for (const char* name : {"sgr0", "op", "cnorm"}) text += undelayed(name);
    text += terminalKeyModes().off;
    if (!keepScreen) text += undelayed("rmcup");
    return text;
}

/// Takes on the user's character set, and tells whether it is UTF-8. A remote login often names a locale
/// that is not installed here.
bool adoptLocale() {
    if (!std::setlocale(LC_CTYPE, "")) {
        const std::string name = environmentValue("LC_ALL").value_or(
            environmentValue("LC_CTYPE").value_or(environmentValue("LANG").value_or("")));
        if (name.ends_with("UTF-8") || name.ends_with("utf8")) std::setlocale(LC_CTYPE, "C.UTF-8");
    }
    return std::string_view(nl_langinfo(CODESET)) == "UTF-8";
}

void startCurses() {
    const bool known = newterm(nullptr, stdout, stdin) != nullptr;
    if (!known || capability("cup").empty()) {
        if (known) endwin();
        throw std::runtime_error("This terminal cannot show a full screen (TERM is \"" +
                                 environmentValue("TERM").value_or("") + "\").");
    }
    raw();
    noecho();
    nonl();
    typeahead(-1);
    send(terminalKeyModes().on);
}

Palette startColours() {
    if (environmentValue("NO_COLOR") || !has_colors() || tigetnum("colors") < 8) return Palette::Monochrome;
    start_color();
    return COLORS == 256 ? Palette::Full : Palette::Eight;
}

chtype narrowCharacter(char byte) {
    for (const auto& [name, glyphs] : drawingCharacters) {
        if (glyphs.find(glyphOf(byte)) != std::u32string_view::npos) return NCURSES_ACS(name);
    }
    return asciiLookalike(byte);
}

void drawCharacter(char byte, attr_t rendition, bool unicode) {
    if (!unicode) {
        addch(narrowCharacter(byte) | rendition);
        return;
    }
    const wchar_t text[] = {static_cast<wchar_t>(glyphOf(byte)), L'\0'};
    cchar_t glyph{};
    setcchar(&glyph, text, rendition & ~A_COLOR, static_cast<short>(PAIR_NUMBER(rendition)), nullptr);
    add_wch(&glyph);
}

void drawSizeRequest() {
    erase();
    mvprintw(0, 0, "Please enlarge this window to at least %d x %d.\n", screenColumns, screenRows);
    printw("It is now %d x %d.\n\nCtrl-C ends the program.", COLS, LINES);
}

/// A shell that has been killed leaves its own jobs in charge of the terminal.
void takeForeground() {
    const HeldSignals protest{SIGTTOU};
    tcsetpgrp(STDOUT_FILENO, getpgrp());
}

}  // namespace

KeyModes keyModes(std::string_view transmitOn, std::string_view transmitOff, std::string_view metaOff) {
    // One emulator's keypad sends for an arrow the code that another's sends for a digit, and so may the
    // same one in the other NumLock state. A numeric keypad sends what its keys say, and the cursor keys
    // still take the mode that the description gives their sequences for.
    KeyModes modes{.on = std::string(transmitOn), .off = std::string(transmitOff)};
    if (const std::size_t at = modes.on.find(applicationKeypad); at != std::string::npos) {
        modes.on.erase(at, applicationKeypad.size());
    }
    if (metaOff != xtermMetaOff) {
        modes.on += metaOff;
        return modes;
    }
    // xterm sends Alt as an Esc before the key only when asked. Its user's own settings come back at the end.
    modes.on += std::string(xtermAltSettings) + "s" + std::string(xtermMetaOff) + "\x1B[?1036h";
    modes.off += std::string(xtermAltSettings) + "r";
    return modes;
}

CursesDisplay::CursesDisplay() : unicode_(adoptLocale()) {
    termios modes{};
    tcgetattr(STDOUT_FILENO, &modes);
    startCurses();
    crashGuard_.emplace(farewell(), modes);
    palette_ = startColours();
    measure();
    if (cramped_) paint();
}

CursesDisplay::~CursesDisplay() {
    if (handedOver_) return;
    if (left_) enter();
    stopCurses();
}

KeySequences CursesDisplay::keySequences() const {
    KeySequences sequences;
    for (const auto& [name, key] : keyCapabilities) {
        const std::string sequence = capability(name);
        if (sequence.size() > 1 && sequence.front() == characterOf(Key::Esc)) {
            sequences.emplace(sequence, key);
        }
    }
    return sequences;
}

void CursesDisplay::show(const Frame& frame) {
    const bool same = frame.cells == frame_.cells && frame.cursor == frame_.cursor;
    if (same && frame.cursorShape == cursorShape_) return;
    frame_ = frame;
    if (!left_) paint();
}

void CursesDisplay::bell() {
    send(capability("bel"));
}

void CursesDisplay::repaint() {
    if (left_) return;
    reset_prog_mode();
    measure();
    clearok(curscr, true);
    paint();
}

void CursesDisplay::leave(const Frame& greeting) {
    stopCurses();
    left_ = true;
    writeOut(greeting, std::min(greeting.cursor.row, screenRows) - 1);
}

void CursesDisplay::handOver(bool keepScreen) {
    handedOver_ = true;
    if (keepScreen) {
        // Curses would leave its screen, and blank the last line on the way.
        reset_shell_mode();
        send(farewell(true));
        return;
    }
    stopCurses();
    int rows = screenRows;
    while (rows > 0 &&
           std::ranges::all_of(std::span(frame_.cells).subspan((rows - 1) * screenColumns, screenColumns),
                               [](const Cell& cell) { return cell.character == ' '; })) {
        --rows;
    }
    writeOut(frame_, rows);
}

void CursesDisplay::writeOut(const Frame& frame, int rows) {
    const std::string plain = capability("sgr0") + capability("op");
    send(plain + capability("clear"));
    for (int row = 0; row < rows; ++row) {
        const Cell* first = &frame.cells[row * screenColumns];
        const Cell* end = first + screenColumns;
        while (end != first && end[-1].character == ' ') --end;
        for (const Cell* cell = first; cell != end; ++cell) {
            vidputs(rendition(cell->attr), std::putchar);
            std::putchar(asciiLookalike(cell->character));
        }
        vidputs(A_NORMAL, std::putchar);
        send(plain + "\n");
    }
}

void CursesDisplay::prompt(std::string_view text) {
    takeForeground();
    reset_prog_mode();
    std::string line = "\r\n";
    for (const char character : text) line += asciiLookalike(character);
    send(line);
}

void CursesDisplay::enter() {
    send("\r\n" + terminalKeyModes().on);
    left_ = false;
    repaint();
}

void CursesDisplay::measure() {
    // A serial line has no size.
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_row == 0 || size.ws_col == 0) {
        size = {.ws_row = screenRows, .ws_col = screenColumns};
    }
    resize_term(size.ws_row, size.ws_col);
    cramped_ = size.ws_row < screenRows || size.ws_col < screenColumns;
    erase();
}

void CursesDisplay::paint() {
    if (cramped_) {
        drawSizeRequest();
    } else {
        for (int place = 0; const Cell& cell : frame_.cells) {
            move(place / screenColumns, place % screenColumns);
            const bool invisible = lookOf(cell.attr, palette_).invisible;
            drawCharacter(invisible ? ' ' : cell.character, rendition(cell.attr), unicode_);
            ++place;
        }
        move(std::clamp(frame_.cursor.row, 1, screenRows) - 1,
             std::clamp(frame_.cursor.col, 1, screenColumns) - 1);
    }
    refresh();
    setCursorShape(frame_.cursorShape);
}

void CursesDisplay::setCursorShape(CursorShape shape) {
    if (std::exchange(cursorShape_, shape) == shape) return;
    if (shape == CursorShape::Hidden) {
        curs_set(0);
        return;
    }
    const bool block = shape == CursorShape::Block;
    const std::string style = cursorStyle(block ? BlinkingBlock : BlinkingUnderline);
    if (!block || !style.empty() || curs_set(2) == ERR) curs_set(1);
    send(style);
}

void CursesDisplay::stopCurses() {
    endwin();
    send(cursorStyle(UsersOwn) + terminalKeyModes().off);
    cursorShape_.reset();
}

unsigned CursesDisplay::rendition(Attr attr) {
    const Look look = lookOf(attr, palette_);
    const attr_t styles = (look.bold ? A_BOLD : 0) | (look.blink ? A_BLINK : 0) |
                          (look.reverse ? A_REVERSE : 0) | (look.underline ? A_UNDERLINE : 0);
    if (!hasColour()) return styles;

    // With eight colours there may be just 64 pairs, of which the first is always white on black.
    const int pair = palette_ == Palette::Full ? 1 + (static_cast<int>(attr) & 0x7F)
                                               : look.background * 8 + (COLOR_WHITE - look.foreground);
    if (pair != 0 && !pairsDefined_[pair]) {
        init_pair(static_cast<short>(pair), look.foreground, look.background);
    }
    pairsDefined_.set(pair);
    return styles | COLOR_PAIR(pair);
}

}  // namespace kova
