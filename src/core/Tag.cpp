#include "core/Tag.h"

namespace quarnix {

bool Tag::CompareWallTag(std::string_view tag) {
  return tag == UP_WALL || tag == DOWN_WALL || tag == LEFT_WALL || tag == RIGHT_WALL;
}

}  // namespace quarnix
