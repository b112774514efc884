/*
 * Makes a theme controller with one theme for each of twenty chapters, deriving the picture paths
 * from the world's name.
 */
#include "scenes/battle/run/Themes.h"

#include <fmt/format.h>

#include "battle/arena/ThemeController.h"
#include "scenes/battle/combat/AlienTemplates.h"

namespace quarnix {
namespace {

/// The second ten chapters visit the same worlds again.
constexpr std::string_view kWorlds[] = {"moon",    "dunes", "station", "glacier", "jungle",
                                        "crystal", "marsh", "volcano", "ruins",   "hive"};
constexpr size_t kChapterCount = 20;

// For "moon" the tile is "grounds/moon", the first decal "grounds/moon_decal_1" and the horizontal
// rim "walls/moon_horizontal".
ThemeAttribute ThemeOf(std::string_view world) {
  ThemeAttribute theme{std::string(world), {}, AlienFigures()};
  GroundArt& art = theme.backgroundSprite;
  art.tile = fmt::format("grounds/{}", world);
  for (size_t i = 0; i < art.decals.size(); ++i)
    art.decals[i] = fmt::format("grounds/{}_decal_{}", world, i + 1);
  art.horizontalRim = fmt::format("walls/{}_horizontal", world);
  art.verticalRim = fmt::format("walls/{}_vertical", world);
  return theme;
}

}  // namespace

std::shared_ptr<ThemeController> MakeThemeController() {
  auto controller = std::make_shared<ThemeController>();
  for (size_t i = 0; i < kChapterCount; ++i) {
    // Index 13 gives 13 % 10 = 3, the glacier again, but as a separate theme object.
    controller->themes.push_back(std::make_shared<ThemeAttribute>(ThemeOf(kWorlds[i % std::size(kWorlds)])));
  }
  return controller;
}

}  // namespace quarnix
