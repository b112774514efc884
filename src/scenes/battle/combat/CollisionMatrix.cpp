/*
 * Registers which layers meet. Each pair is written once, under either layer: Player with Alien
 * stands under Alien, so search both before adding a pair.
 */
#include "scenes/battle/combat/CollisionMatrix.h"

#include "core/Layer.h"
#include "engine/physics/Physics.h"

namespace quarnix {

void SetCollisionMatrix(Physics& physics) {
  using enum Layer;
  physics.LetMeet(Alien, {Alien, Player, PlayerBumper, PlayerAttack, BouncingAttack, Guardian, AlienZone});
  physics.LetMeet(Player, {EnemyAttack, Item, ChestArea});
  physics.LetMeet(Wall, {Alien, WallSensor, ItemBody});
  physics.LetMeet(Item, {Magnet, ExpZone});
  physics.LetMeet(ItemBody, {ItemBody});
  physics.LetMeet(BouncingAttack, {ScreenEdge});
  physics.LetMeet(Guardian, {Swattable});
}

}  // namespace quarnix
