#pragma once

#include <cstdint>
#include <iterator>

#include "engine/math/Math.h"

namespace quarnix {

/// A small generator with its own distributions, so that a seed gives the same game on every machine.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  /// From `min` up to but not including `max`; `min` when the range is empty.
  int Range(int min, int max);
  float Range(float min, float max) { return Lerp(min, max, Value()); }
  /// From 0 up to but not including 1.
  float Value();
  bool Chance(float probability) { return Value() < probability; }
  Vec2 InsideUnitCircle();

  /// One element of a list that is not empty.
  template <class List>
  auto& Pick(List& list) {
    return list[Range(0, int(std::size(list)))];
  }

 private:
  std::uint32_t Next();

  std::uint64_t state_;
};

/// For draws that decide what happens.
Random& RulesRandom();
/// For draws that only change how things look or sound.
Random& LooksRandom();

}  // namespace quarnix
