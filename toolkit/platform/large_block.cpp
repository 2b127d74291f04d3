#include "toolkit/platform/large_block.h"

#include <sys/mman.h>

#include <cstdint>
#include <new>

namespace kova {

LargeBlock::LargeBlock(std::size_t size) : size_(size) {
    if (size == 0) return;
    mappedSize_ = size + pageSize;
    mapped_ = mmap(nullptr, mappedSize_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped_ == MAP_FAILED) {
        mapped_ = nullptr;
        throw std::bad_alloc();
    }
    const auto address = reinterpret_cast<std::uintptr_t>(mapped_);
    start_ = static_cast<char*>(mapped_) + ((pageSize - address % pageSize) % pageSize);
    // Both are only hints, and an older system may know neither: the block works as well without them. The
    // block is filled at once, as its user is about to fill all of it, and one call costs less than a fault
    // for each page.
    madvise(start_, size, MADV_HUGEPAGE);
    madvise(start_, size, MADV_POPULATE_WRITE);
}

LargeBlock::~LargeBlock() {
    if (mapped_ != nullptr) munmap(mapped_, mappedSize_);
}

}  // namespace kova
