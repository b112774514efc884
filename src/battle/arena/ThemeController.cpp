/*
 * Chooses the look of the selected chapter. An ordinary chapter uses its own theme; a challenge
 * chapter draws at random from the themes listed for the arena's shape, with separate draws for
 * the theme and the ground.
 */
#include "battle/arena/ThemeController.h"

#include <span>

#include "core/SGameInstance.h"
#include "data/SDataFactory.h"
#include "data/config/Lookup.h"
#include "engine/math/Random.h"

namespace quarnix {
namespace {

// The themes that suit each shape of arena.
constexpr int kMapUnlimited[] = {0, 1, 5, 6}, kMapLimitWidth[] = {3, 9}, kMapLimitHeight[] = {4, 7},
              kMapLimited[] = {2};

std::span<const int> ThemesSuiting(SceneType shape) {
  Log("Challenge mode scene type: {}", NameOf(shape));
  switch (shape) {
    case SceneType::WidthLimited:
      return kMapLimitWidth;
    case SceneType::HeightLimited:
      return kMapLimitHeight;
    case SceneType::SquareArea:
      return kMapLimited;
    case SceneType::Unlimited:
      break;
  }
  // Serves the unlimited shape and any value the switch does not list.
  return kMapUnlimited;
}

}  // namespace

Rig ThemeAttribute::GetAnimation(int type) const { return EntryFor(alienAnimation, type); }

bool ThemeController::IsChallengeChapterSelected() const {
  // Goes by the type configured for the chapter, not by kChallengeChapter.
  return DataFactory().GetChapterType(selectingChapter) == kChallengeChapterType;
}

ThemeController::Theme ThemeController::GetCurrentTheme() const { return EntryFor(themes, selectingChapter); }

ThemeController::Theme ThemeController::GetCurrentThemeChallengeMode(SceneType shape) const {
  const std::span<const int> suiting = ThemesSuiting(shape);
  // The last entry is left out unless it is the sole one: the unlimited shape draws from 0, 1 and
  // 5, limited width gives 3, and the square still gives 2.
  const std::span<const int> allButLast = suiting.first(std::max<size_t>(suiting.size() - 1, 1));
  const int index = LooksRandom().Pick(allButLast);
  Log("Challenge mode theme: {}", index);
  return EntryAt(themes, index);
}

const GroundArt& ThemeController::GetGroundSpriteOfSelectingChapter() const {
  if (!IsChallengeChapterSelected()) return GetCurrentTheme()->backgroundSprite;
  Log("Random BG challenge mode: {}", NameOf(GameInstance().sceneType));
  return GetGroundSpriteChallengeMode(GameInstance().sceneType);
}

const GroundArt& ThemeController::GetGroundSpriteChallengeMode(SceneType shape) const {
  const std::span<const int> suiting = ThemesSuiting(shape);
  // The whole list takes part here, and each call draws anew, so repeated calls can return
  // different art.
  return EntryAt(themes, LooksRandom().Pick(suiting))->backgroundSprite;
}

}  // namespace quarnix
