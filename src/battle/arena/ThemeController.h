#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/ClassInstanceCore.h"
#include "data/config/BattleTypes.h"
#include "engine/animation/Rig.h"
#include "engine/graphics/Picture.h"

namespace quarnix {

constexpr std::string_view NameOf(SceneType shape) {
  constexpr std::string_view kNames[] = {"Unlimited", "WidthLimited", "HeightLimited", "SquareArea"};
  return kNames[ToIndex(shape)];
}

/// The pictures that one kind of ground is made of.
struct GroundArt {
  Picture tile;
  std::array<Picture, 4> decals;
  /// The edges of a walled arena that run along x, and along z.
  Picture horizontalRim, verticalRim;
};

/// How a chapter looks.
struct ThemeAttribute {
  std::string themeName;
  GroundArt backgroundSprite;
  /// A figure for each type of alien.
  std::vector<Rig> alienAnimation;

  /// Types count from 1, and one past the list gives the nearest figure.
  Rig GetAnimation(int type) const;
};

/// Keeps the selected chapter, and knows the theme of each.
class ThemeController : public ClassInstanceCore {
 public:
  using Theme = std::shared_ptr<const ThemeAttribute>;

  static constexpr int kChallengeChapter = 21;

  int selectingChapter = 1;
  /// One for each chapter. The daily challenge has none of its own and borrows from the first ten.
  std::vector<Theme> themes;

  int NumbersOfChapter() const { return int(themes.size()); }
  bool IsChallengeChapterSelected() const;

  Theme GetCurrentTheme() const;
  Theme GetCurrentThemeChallengeMode(SceneType shape) const;
  const GroundArt& GetGroundSpriteOfSelectingChapter() const;
  /// Drawn apart from the challenge's theme, so the two may differ.
  const GroundArt& GetGroundSpriteChallengeMode(SceneType shape) const;
};

}  // namespace quarnix
