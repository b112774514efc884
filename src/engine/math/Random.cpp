/*
 * Draws 32 bits at a time from one 64-bit state and shapes them into whole numbers, fractions and
 * points.
 */
#include "engine/math/Random.h"

namespace quarnix {

// SplitMix64.
std::uint32_t Random::Next() {
  std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
  bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
  return std::uint32_t((bits ^ bits >> 31) >> 32);
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  const auto count = std::uint64_t(std::int64_t(max) - min);
  // Scales the draw instead of taking a remainder: with a count of 6, a draw of 0x80000000 gives
  // 3.
  return int(min + std::int64_t(Next() * count >> 32));
}

// A float holds 24 bits exactly, so nothing rounds up to 1.
float Random::Value() { return float(Next() >> 8) * 0x1p-24f; }

Vec2 Random::InsideUnitCircle() {
  // Drawing again outside the circle keeps the spread even, but the number of draws used varies.
  for (;;) {
    const float x = Range(-1.0f, 1.0f);
    const float y = Range(-1.0f, 1.0f);
    if (x * x + y * y <= 1) return {x, y};
  }
}

}  // namespace quarnix
