/*
 * Passes a collider's tag on to the text comparisons and recognises the walls.
 */
#include "core/Tag.h"

#include "engine/physics/Collider.h"

namespace quarnix {

bool Tag::CompareAlienTag(const Collider& collider) { return CompareAlienTag(collider.GetTag()); }
bool Tag::ComparePlayerTag(const Collider& collider) { return ComparePlayerTag(collider.GetTag()); }

// True for the four wall tags only; `GROUND` is not a wall.
bool Tag::CompareWallTag(std::string_view tag) {
  return tag == UP_WALL || tag == DOWN_WALL || tag == LEFT_WALL || tag == RIGHT_WALL;
}

}  // namespace quarnix
