#pragma once

// Record layouts. A layout derives from Record<length> and names its fields as constants; positions count
// from 1, and numbers are little-endian.
//
//     struct Spare : Record<10> {
//         static constexpr TextField name{1, 8};
//         static constexpr Int16Field stock{9};
//     };
//     spare.set(Spare::stock, spare[Spare::stock] - 1);

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "toolkit/values/packed.h"
#include "toolkit/values/text.h"

namespace kova {

/// Left-justified and padded with blanks.
struct TextField {
    int position;
    int width;

    using Value = std::string_view;
    static Value decode(std::string_view bytes) { return bytes; }
    static void encode(std::span<char> bytes, Value text) {
        const std::size_t used = std::min(text.size(), bytes.size());
        std::char_traits<char>::move(bytes.data(), text.data(), used);
        std::ranges::fill(bytes.subspan(used), ' ');
    }
};

/// One character, or an enumeration whose values are characters.
template <class Letter>
struct LetterField {
    int position;
    static constexpr int width = 1;

    using Value = Letter;
    static Value decode(std::string_view bytes) { return static_cast<Letter>(bytes[0]); }
    static void encode(std::span<char> bytes, Value letter) { bytes[0] = static_cast<char>(letter); }
};

using CharField = LetterField<char>;

/// A number in the processor's own form. Integers are read and written as int.
template <class Stored>
struct BinaryField {
    static_assert(std::endian::native == std::endian::little);

    int position;
    static constexpr int width = sizeof(Stored);

    using Value = std::conditional_t<std::is_integral_v<Stored>, int, Stored>;
    static Value decode(std::string_view bytes) {
        Stored stored{};
        std::memcpy(&stored, bytes.data(), width);
        return stored;
    }
    static void encode(std::span<char> bytes, Value value) {
        const auto stored = static_cast<Stored>(value);
        std::memcpy(bytes.data(), &stored, width);
    }
};

using ByteField = BinaryField<std::uint8_t>;
using Int16Field = BinaryField<std::int16_t>;
using Int32Field = BinaryField<std::int32_t>;
using FloatField = BinaryField<float>;
using DoubleField = BinaryField<double>;

/// What two blanks read as in an Int16Field.
inline constexpr int blankInt16 = 0x2020;

/// A packed decimal number of 6 digits.
struct PackedField {
    int position;
    static constexpr int width = 4;

    using Value = float;
    static Value decode(std::string_view bytes) { return fcvs(bytes); }
    static void encode(std::span<char> bytes, Value value) { fmks(value).copy(bytes.data(), width); }
};

/// A packed decimal number of 12 digits.
struct LongPackedField {
    int position;
    static constexpr int width = 8;

    using Value = double;
    static Value decode(std::string_view bytes) { return fcvd(bytes); }
    static void encode(std::span<char> bytes, Value value) { fmkd(value).copy(bytes.data(), width); }
};

/// `count` fields of one kind, `stride` bytes apart: `paxCode(3)` is the third.
template <class Field>
struct Repeated {
    Field first;
    int count;
    int stride = first.width;

    constexpr Field operator()(int number) const {
        assert(number >= 1 && number <= count);
        Field field = first;
        field.position += (number - 1) * stride;
        return field;
    }
};

/// The bytes from one field to another, both included.
template <class First, class Last>
constexpr TextField stretch(First first, Last last) {
    return {first.position, last.position + last.width - first.position};
}

/// A file's data ends at the first record that begins with byte 0 or 26.
constexpr bool inUse(std::string_view record) {
    return !record.empty() && record[0] != '\0' && record[0] != '\x1A';
}

/// The bytes of one record. A new one is all blanks.
template <int Length>
class Record {
public:
    static constexpr int length = Length;

    Record() { bytes_.fill(' '); }
    /// A record of the given bytes, cut or padded with blanks.
    explicit Record(std::string_view bytes) { TextField::encode(bytes_, bytes); }

    template <class Field>
    typename Field::Value operator[](Field field) const& {
        return Field::decode(raw(field));
    }
    /// The text of a temporary record is copied, since a view of it would dangle.
    std::string operator[](TextField field) const&& { return std::string(raw(field)); }

    template <class Field>
    void set(Field field, typename Field::Value value) {
        Field::encode(data().subspan(field.position - 1, field.width), value);
    }

    /// A field's bytes, whatever its kind.
    template <class Field>
    std::string_view raw(Field field) const {
        assert(field.position >= 1 && field.position + field.width - 1 <= Length);
        return {bytes_.data() + field.position - 1, static_cast<std::size_t>(field.width)};
    }

    template <class Field>
    bool isBlank(Field field) const {
        return kova::isBlank(raw(field));
    }

    template <class Field>
    void blank(Field field) {
        set(TextField{field.position, field.width}, "");
    }

    /// A stored number for adding up: one left blank, as -1 or as blanks, counts as 0.
    int count(Int16Field field) const { return isBlank(field) ? 0 : std::max((*this)[field], 0); }
    /// A stored amount for adding up: its exact decimal value, and 0 when it is blank or negative.
    double amount(PackedField field) const { return isBlank(field) ? 0 : std::max(fcvd(raw(field)), 0.0); }

    bool inUse() const { return kova::inUse(bytes()); }
    /// Whether the record has ever been written: it does not begin with a control character.
    bool isSet() const { return codeOf(bytes_[0]) >= ' '; }

    std::string_view bytes() const { return {bytes_.data(), bytes_.size()}; }
    std::span<char> data() { return bytes_; }

    bool operator==(const Record&) const = default;

private:
    std::array<char, Length> bytes_;
};

/// The same bytes under another layout.
template <class Layout>
Layout recordOf(std::string_view bytes) {
    Layout record;
    TextField::encode(record.data(), bytes);
    return record;
}

}  // namespace kova
