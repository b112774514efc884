/*
 * Draws a skill's level by swapping star pictures and tweening them. Light is the shared step that
 * maps a level to its star and resets it, and the blinking and jumping build on it. To redraw a
 * box, call ClearStarts first, then DisplayStarBox and DisplaySkillLevel, because clearing
 * blackens the red star too.
 */
#include "skills/level_up/SStarBoxContainer.h"

#include "core/SGameInstance.h"
#include "data/icons/IconManager.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/WidgetTweens.h"

namespace quarnix {

void SStarBoxContainer::DisplayStarBox(bool isReachMaxLevel) {
  regularStarBox->SetActive(!isReachMaxLevel);
  evolutionStarBox->SetActive(isReachMaxLevel);
  if (isReachMaxLevel) evolutionStar->SetPicture(GameInstance().iconManager->redStar);
}

void SStarBoxContainer::HideStarBox() {
  regularStarBox->SetActive(false);
  evolutionStarBox->SetActive(false);
}

void SStarBoxContainer::DisplaySkillLevel(int level) {
  // The cap keeps an evolved level within the row; the red star is left to DisplayStarBox.
  for (int star = 1; star <= std::min(level, int(starImages.size())); ++star) Light(star);
}

void SStarBoxContainer::ClearStarts() {
  blinkStar_.Stop();
  // The extra step past the row reaches the evolution star.
  for (int level = 1; level <= std::ssize(starImages) + 1; ++level) {
    Light(level).SetPicture(GameInstance().iconManager->blackStar);
  }
}

void SStarBoxContainer::BlinkStar(int level) {
  blinkStar_.Stop();
  blinkStar_ =
      TweenColor(Light(level), kWhite, kBlack,
                 {.seconds = 0.5f, .ease = Ease::In, .time = TimeBase::Real, .repeat = Repeat::PingPong});
}

void SStarBoxContainer::DisplayLastestStar(int level) {
  constexpr float kSeconds = 0.1f;
  constexpr Vec3 kLargest{2.2f};
  // The blink must end before Light resets the colour, or it would go on tinting the star.
  blinkStar_.Stop();
  SceneObject& star = Light(level).Object();
  TweenScale(star, kLargest, {.seconds = kSeconds, .ease = Ease::Out, .time = TimeBase::Real});
  TweenScale(star, kLargest, Vec3(1),
             {.seconds = kSeconds, .delay = kSeconds, .ease = Ease::In, .time = TimeBase::Real});
}

Image& SStarBoxContainer::Light(int level) {
  const IconManager& icons = *GameInstance().iconManager;
  const bool isEvolution = level > std::ssize(starImages);
  // With five stars, level 6 gives the red star, level 5 the last of the row, and level 0 falls
  // back to the first.
  Image& star = isEvolution ? *evolutionStar : *starImages[size_t(std::max(level, 1) - 1)];
  star.SetPicture(isEvolution ? icons.redStar : icons.yellowStar);
  star.SetColor(kWhite);
  return star;
}

}  // namespace quarnix
