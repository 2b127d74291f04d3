#pragma once

#include <utility>

namespace kova {

/// Owns a file descriptor. A negative number, which is what a failed call gives, stands for none.
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int number) : number_(number) {}
    Descriptor(Descriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(number_, other.number_);
        return *this;
    }
    ~Descriptor() { close(); }

    explicit operator bool() const { return number_ >= 0; }
    int get() const { return number_; }
    /// False when the system reports only now that written data was lost.
    bool close();

private:
    int number_ = -1;
};

}  // namespace kova
