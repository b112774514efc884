#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace quarnix {

/// The JSON text with each number too large for a double set to the largest of its sign, and each text that
/// is no Unicode, such as half of a surrogate pair, mended: a key keeps its place with a replacement
/// character for each bad part, and a value stands as an empty list, so that a read of it fails on its own.
/// `tell` hears of each. The rest is left as it is, be it JSON or not.
std::string MendedJsonText(std::string_view text, const std::function<void(std::string_view mend)>& tell);

}  // namespace quarnix
