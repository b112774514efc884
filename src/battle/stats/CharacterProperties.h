#pragma once

namespace quarnix {

/// The numbers that the hero and every alien have.
struct CharacterProperties {
  int level = 0;
  float health = 0;
  float speed = 0;
  float damage = 0;
  float armor = 0;
};

}  // namespace quarnix
