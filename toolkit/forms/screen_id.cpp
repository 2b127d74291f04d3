/*
 * Names help topics without padding the screen's number: screen 100, field 1 gives "K10001.OUT".
 */
#include "toolkit/forms/screen_id.h"

#include "toolkit/values/numbers.h"
#include "toolkit/values/text.h"

namespace kova {

std::string helpTopic(ScreenId screen, int field) {
    return join("K", decimalText(static_cast<int>(screen)), twoDigits(field), ".OUT");
}

}  // namespace kova
