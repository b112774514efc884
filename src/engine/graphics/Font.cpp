/*
 * Decodes UTF-8 letter by letter and measures text by summing advances, which are kept for size 1
 * and multiplied by the size asked for.
 */
#include "engine/graphics/Font.h"

#include <bit>

namespace quarnix {

char32_t TakeLetter(std::string_view& text) {
  constexpr char32_t kReplacement = 0xFFFD;
  const auto lead = std::uint8_t(text.front());
  text.remove_prefix(1);
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacement;

  // The lead's leading ones give the length: E2 82 AC has three, so the mask 0x0F leaves 2, and
  // two steps of six bits make 0x20AC.
  char32_t letter = lead & (0x7Fu >> length);
  for (int taken = 1; taken < length; ++taken) {
    // The byte that breaks a sequence is not consumed, so it is read as the next letter.
    if (text.empty() || std::countl_one(std::uint8_t(text.front())) != 1) return kReplacement;
    letter = letter << 6 | (std::uint8_t(text.front()) & 0x3Fu);
    text.remove_prefix(1);
  }
  return letter;
}

Font::Font(Rasterizer& rasterizer) : rasterizer_(rasterizer) {
  for (char32_t letter = U' '; letter <= U'~'; ++letter) asciiAdvances_[letter] = rasterizer.Advance(letter);
}

float Font::Advance(char32_t letter, float size) {
  if (letter < asciiAdvances_.size()) return asciiAdvances_[letter] * size;
  const auto [entry, isNew] = otherAdvances_.try_emplace(letter);
  if (isNew) entry->second = rasterizer_.Advance(letter);
  return entry->second * size;
}

float Font::Width(std::string_view text, float size) {
  float width = 0;
  while (!text.empty()) width += Advance(TakeLetter(text), size);
  return width;
}

}  // namespace quarnix
