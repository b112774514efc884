#pragma once

#include <string>
#include <string_view>

namespace quarnix {

/// The framing of the two ad files: an MS-NRBF stream whose root object is one string.
std::string FrameText(std::string_view text);

/// Ignores whatever follows the stream's end. Throws a `DataError` when the bytes hold no such stream.
std::string UnframeText(std::string_view bytes);

}  // namespace quarnix
