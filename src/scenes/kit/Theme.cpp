/*
 * Puts together picture names, such as kit/card_blue for Shape::Card and Tone::Neutral; both
 * tables must keep the order of their enums.
 */
#include "scenes/kit/Theme.h"

#include <fmt/core.h>

namespace quarnix::kit {

Picture PictureOf(Shape shape, Tone tone) {
  constexpr const char* kShapes[] = {"button", "tile", "card", "well", "fill", "tag", "disc", "ribbon"};
  constexpr const char* kTones[] = {"gold", "green", "blue", "purple", "red", "grey", "slate"};
  return fmt::format("kit/{}_{}", kShapes[int(shape)], kTones[int(tone)]);
}

}  // namespace quarnix::kit
