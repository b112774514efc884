#pragma once

#include <array>
#include <map>
#include <string_view>

#include "engine/ports/Rasterizer.h"

namespace quarnix {

/// Takes the first letter off a UTF-8 text that is not empty. A malformed byte reads as U+FFFD.
char32_t TakeLetter(std::string_view& text);

/// The measures of the game's typeface. They scale exactly with the size and need no pixels.
class Font {
 public:
  explicit Font(Rasterizer& rasterizer);

  /// The font of the running application.
  static Font& Current();

  /// The height of capitals and digits, by which a line is centred to the eye.
  float CapHeight(float size) const { return kCapHeight * size; }

  float Advance(char32_t letter, float size);
  float Width(std::string_view text, float size);

 private:
  static constexpr float kCapHeight = 0.73f;

  Rasterizer& rasterizer_;
  std::array<float, 128> asciiAdvances_{};
  std::map<char32_t, float> otherAdvances_;
};

}  // namespace quarnix
