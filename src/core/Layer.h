#pragma once

#include <cstdint>

namespace quarnix {

/// What a collider is. Which layers meet is laid down in scenes/battle/combat/CollisionMatrix.cpp.
enum class Layer : std::uint8_t {
  /// The trigger where the hero is hurt and collects things.
  Player,
  /// The solid sphere that keeps the horde off the hero's own spot.
  PlayerBumper,
  /// All that skills can hurt: aliens, bosses and item chests. Only solid spheres, since one trigger here
  /// would have the whole horde tested against itself.
  Alien,
  /// Solid boxes around the arena and the boss fence.
  Wall,
  /// A trigger that notices walls and nothing else.
  WallSensor,
  /// Projectiles, blasts and fields that hurt aliens.
  PlayerAttack,
  /// A player's attack that also turns at the edges of the screen.
  BouncingAttack,
  ScreenEdge,
  /// A player's attack that also swats fireballs.
  Guardian,
  /// The part of a fireball that notices guardians.
  Swattable,
  /// Projectiles and areas that hurt the hero. They meet nothing else.
  EnemyAttack,
  /// The trigger of a pickup.
  Item,
  /// The solid sphere that keeps lying pickups apart.
  ItemBody,
  Magnet,
  /// The zones around the hero outside which aliens and orbs are recycled.
  AlienZone,
  ExpZone,
  /// The box around the item chests, which notices the hero leaving it.
  ChestArea,
};

}  // namespace quarnix
