#pragma once

#include <vector>

#include "core/BehaviourCore.h"
#include "engine/tween/Tween.h"

namespace quarnix {

class Image;

/// A skill's level as a row of stars, or its evolution as one red star.
class SStarBoxContainer : public BehaviourCore {
 public:
  /// Chooses between the red star and the row.
  void DisplayStarBox(bool isReachMaxLevel);
  void HideStarBox();
  void DisplaySkillLevel(int level);
  void ClearStarts();

  /// Lights the star of that level and makes it blink. Past the row, that is the red star.
  void BlinkStar(int level);
  /// Ends the blinking, and makes the star of that level jump out for a moment.
  void DisplayLastestStar(int level);
  void DisplayEvolutionStar() { DisplayLastestStar(int(starImages.size()) + 1); }

  Ref<SceneObject> regularStarBox, evolutionStarBox;
  Ref<Image> evolutionStar;
  std::vector<Ref<Image>> starImages;

 private:
  Image& Light(int level);

  TweenHandle blinkStar_;
};

}  // namespace quarnix
