#pragma once

#include <string>

namespace quarnix {

/// The formatted amount with no more decimals than a counter or a tile has room for: "1.23 M", "987 M". It
/// never rounds up, so that a balance does not look enough for a price that it falls short of.
std::string ShortAmount(int amount);

}  // namespace quarnix
