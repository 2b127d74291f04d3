#include "toolkit/platform/descriptor.h"

#include <unistd.h>

namespace kova {

bool Descriptor::close() {
    return number_ < 0 || ::close(std::exchange(number_, -1)) == 0;
}

}  // namespace kova
