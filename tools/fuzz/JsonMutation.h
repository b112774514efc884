#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quarnix {

class Random;

/// Changes a few values and leaves the text well formed, which changing bytes hardly ever does.
/// Nothing when the text is no JSON.
std::optional<std::string> MutateJson(std::string_view text, Random& random);

}  // namespace quarnix
