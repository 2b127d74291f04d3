#include "toolkit/files/text_file.h"

#include <algorithm>
#include <utility>

#include "toolkit/files/open_file.h"

namespace kova {
namespace {

/// Of what a reader takes at a time.
constexpr std::int64_t readSize = 256 << 10;
constexpr char endOfText = '\x1A';

bool isLineEnd(char character) {
    return character == '\r' || character == '\n';
}

}  // namespace

TextReader::TextReader(RecordFile file) : file_(std::move(file)) {}

std::optional<std::string_view> TextReader::nextLine() {
    std::string_view rest;
    std::size_t length = 0;
    // The byte after the line's end is needed too, to tell CR from CR LF.
    do {
        rest = std::string_view(buffer_).substr(next_);
        length = std::find_if(rest.begin() + length, rest.end(), isLineEnd) - rest.begin();
    } while (length + 1 >= rest.size() && readMore());

    if (rest.empty() || rest.front() == endOfText) return std::nullopt;
    next_ += std::min(rest.size(), length + (rest.substr(length).starts_with("\r\n") ? 2 : 1));
    return rest.substr(0, length);
}

bool TextReader::readMore() {
    const std::int64_t count = std::min(file_.size() - offset_, readSize);
    if (count <= 0) return false;
    buffer_.erase(0, std::exchange(next_, 0));
    buffer_.resize(buffer_.size() + count);
    file_.file_->read(offset_, std::span(buffer_).last(count));
    offset_ += count;
    return true;
}

TextWriter::TextWriter(RecordFile file) : file_(std::move(file)) {}

void TextWriter::close() {
    OpenFile& file = *file_.file_;
    file.asOneChange([&] {
        writeBuffer();
        if (file.size() > offset_) file.resize(offset_);
    });
    file.flush();
}

void TextWriter::writeAcross(std::string_view text) {
    while (!text.empty()) {
        const std::int64_t room = std::min(pieceSize - used_, std::ssize(text));
        std::memcpy(buffer_.get() + used_, text.data(), room);
        used_ += room;
        text.remove_prefix(room);
        if (used_ == pieceSize) writeBuffer();
    }
}

void TextWriter::writeManyBlanks(std::int64_t count) {
    if (count > pieceSize - used_) return writeAcross(std::string(count, ' '));
    std::memset(buffer_.get() + used_, ' ', count);
    used_ += count;
}

void TextWriter::writeBuffer() {
    if (offset_ + used_ > largestFile) throw DiskError(DosError::DiskFull, file_.name());
    file_.file_->write(offset_, std::string_view(buffer_.get(), used_));
    offset_ += used_;
    used_ = 0;
}

}  // namespace kova
