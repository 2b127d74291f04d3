#pragma once

// Reading the plain text that files are made from. It is UTF-8.

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kova {

/// What is wrong with the line being read.
struct SourceMistake : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Every mistake of a source, each on a line of its own as "FILE:LINE: what is wrong".
struct FaultySource : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A text with one entry to a line.
struct Source {
    std::string name;
    std::string text;

    /// Gives `read` every line that is neither blank nor a comment, trimmed. If it throws a SourceMistake for
    /// any, the rest are still read and FaultySource is thrown at the end.
    void forEachLine(const std::function<void(std::string_view line)>& read) const;
};

std::string inQuotes(std::string_view text);
/// What stands before the first separator and what stands after it.
std::pair<std::string_view, std::string_view> cut(std::string_view text, char separator);
std::vector<std::string> wordsOf(std::string_view text);
/// The first word of a trimmed line, and the rest of it, trimmed.
std::pair<std::string, std::string> firstWord(std::string_view line);

// The functions below throw SourceMistake.

/// The two sides of "NAME = VALUE".
std::pair<std::string, std::string> nameAndValue(std::string_view line);
/// The text in code page 437.
std::string encoded(std::string_view text);
/// The same for a field of a record, which takes from `least` to `most` characters and no control codes.
std::string textWithin(std::string_view text, int least, int most);
int numberWithin(std::string_view word, int least, int most);
/// Which of the blank-separated choices a word is, in any case, counted from 0.
int oneOf(std::string_view word, std::string_view choices);

}  // namespace kova
