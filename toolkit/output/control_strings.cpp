/*
 * Splits a line into pieces, each a single character or a whole control string, so that text can
 * be measured, cut or translated without breaking a control string. firstPiece decides what stands
 * at the front, and the functions that work through a line differ in what they do with a piece.
 * Reading and writing a code file both follow the order of allCodes.
 */
#include "toolkit/output/control_strings.h"

#include <array>

#include "toolkit/values/text.h"

namespace kova {
namespace {

using Code = std::string PrinterCodes::*;

/// In the order of a printer code file's records.
constexpr std::array<Code, 7> allCodes{
    &PrinterCodes::formFeed, &PrinterCodes::compressedOn, &PrinterCodes::compressedOff, &PrinterCodes::boldOn,
    &PrinterCodes::boldOff,  &PrinterCodes::underlineOn,  &PrinterCodes::underlineOff,
};
constexpr int codeRecordLength = 80;

/// One character, or one control string.
struct Piece {
    std::string_view bytes;
    Code code = nullptr;  ///< null for a character
};

/// What a text that is not empty begins with. Of two control strings that both match, the longer counts.
Piece firstPiece(std::string_view text, const PrinterCodes& codes) {
    Piece piece{.bytes = text.substr(0, 1)};
    for (const Code code : allCodes) {
        const std::string& bytes = codes.*code;
        // An empty control string has to be skipped: it would match everywhere as a piece of no
        // bytes, and forEachPiece would never get to the end of the line.
        if (bytes.empty() || bytes.front() != text.front() || !text.starts_with(bytes)) continue;
        if (!piece.code || bytes.size() > piece.bytes.size()) piece = {bytes, code};
    }
    return piece;
}

template <class Visit>
void forEachPiece(std::string_view line, const PrinterCodes& codes, Visit visit) {
    while (!line.empty()) {
        const Piece piece = firstPiece(line, codes);
        visit(piece);
        line.remove_prefix(piece.bytes.size());
    }
}

}  // namespace

PrinterCodes printerCodesOf(std::string_view codeFile) {
    PrinterCodes codes;
    int position = 1;
    for (const Code code : allCodes) {
        const std::string record = mid(codeFile, position, codeRecordLength);
        position += codeRecordLength;
        // A record that is absent or starts with a zero byte leaves the default of PrinterCodes.
        // One full of blanks goes on and sets an empty control string, which is how
        // printerCodeFile stores one.
        if (record.empty() || record.front() == '\0') continue;
        codes.*code = trimRight(record).substr(0, record.find('\0'));
    }
    return codes;
}

std::string printerCodeFile(const PrinterCodes& codes) {
    std::string bytes;
    for (const Code code : allCodes) bytes += leftJustify(codes.*code, codeRecordLength);
    return bytes;
}

bool fitsCodeFile(std::string_view code) {
    // Reading back stops at a zero byte and drops the blanks at the end, so such a control string
    // would come back changed.
    return lengthOf(code) <= codeRecordLength && !contains(code, '\0') && !code.ends_with(' ');
}

bool isPageEnd(std::string_view line, const PrinterCodes& codes) {
    return line.starts_with('\f') || (!codes.formFeed.empty() && line.starts_with(codes.formFeed));
}

bool hasFormFeed(std::string_view line, const PrinterCodes& codes) {
    return !codes.formFeed.empty() && contains(line, codes.formFeed);
}

std::string visibleText(std::string_view line, const PrinterCodes& codes) {
    std::string text;
    forEachPiece(line, codes, [&](const Piece& piece) {
        if (!piece.code) text += piece.bytes;
    });
    return text;
}

std::size_t fittingLength(std::string_view line, int width, const PrinterCodes& codes) {
    // Control strings can only make a line narrower than its number of bytes.
    if (lengthOf(line) <= width) return line.size();
    std::size_t length = 0;
    for (int columns = 0; length < line.size();) {
        const Piece piece = firstPiece(line.substr(length), codes);
        // A control string is taken even when the columns are used up. For "AB", a control string
        // of 2 bytes and "C", width 2 gives 4 bytes; the "C" would be column 3.
        if (!piece.code && ++columns > width) break;
        length += piece.bytes.size();
    }
    return length;
}

std::string cutToWidth(std::string_view line, int width, const PrinterCodes& codes) {
    std::string cut(line.substr(0, fittingLength(line, width, codes)));
    // The cut lies between two pieces, so the rest can be split afresh. Its control strings are
    // kept so that, for one, bold that was switched on before the cut is still switched off.
    forEachPiece(line.substr(cut.size()), codes, [&](const Piece& piece) {
        if (piece.code) cut += piece.bytes;
    });
    return cut;
}

std::string rptCodeFix(std::string_view line, const PrinterCodes& saved, const PrinterCodes& current) {
    std::string fixed;
    forEachPiece(line, saved, [&](const Piece& piece) {
        // The member found in the saved set picks its counterpart in the current one; if that is
        // empty, the control string disappears.
        fixed += piece.code ? std::string_view(current.*piece.code) : piece.bytes;
    });
    return fixed;
}

}  // namespace kova
