#pragma once

namespace quarnix {

/// A negative percentage lowers it.
constexpr float RaisedByPercent(float value, float percent) { return value + value * percent / 100; }

/// The numbers that the hero and every alien have.
struct CharacterProperties {
  int level = 0;
  float health = 0;
  float speed = 0;
  float damage = 0;
  float armor = 0;
};

}  // namespace quarnix
