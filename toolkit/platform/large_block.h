#pragma once

#include <cstddef>
#include <span>

namespace kova {

/// Memory for a large working set, filled with zero bytes. The system is asked to back it with large pages:
/// fresh memory costs a fault for each page when it is first touched, and reaching a large block at random
/// misses the address cache less.
class LargeBlock {
public:
    /// The size of a large page. A block is aligned to it, so that all of the block can be held in them.
    static constexpr std::size_t pageSize = std::size_t{2} << 20;

    explicit LargeBlock(std::size_t size);
    LargeBlock(const LargeBlock&) = delete;
    LargeBlock& operator=(const LargeBlock&) = delete;
    ~LargeBlock();

    /// As many whole items of type `T` as fit.
    template <class T>
    std::span<T> as() const {
        return {static_cast<T*>(start_), size_ / sizeof(T)};
    }

private:
    void* mapped_ = nullptr;
    std::size_t mappedSize_ = 0;
    void* start_ = nullptr;
    std::size_t size_ = 0;
};

}  // namespace kova
