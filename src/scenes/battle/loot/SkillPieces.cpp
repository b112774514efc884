/*
 * Builds one star display with two alternatives in the same group: a row of regular stars, one for
 * each skill level, and a hidden row with a single larger red star.
 */
#include "scenes/battle/loot/SkillPieces.h"

#include "data/config/SkillType.h"
#include "scenes/kit/Kit.h"
#include "skills/level_up/SStarBoxContainer.h"

namespace quarnix {

Ref<SStarBoxContainer> AddStarBox(kit::Parent parent, float starSize, bool titled) {
  const auto group = kit::Group(parent, "Stars", {.size = {kFit, starSize}});
  const auto box = kit::Attach<SStarBoxContainer>(group);
  box->starImages = kit::Stars(group, kMaxSkillLevel, starSize);
  // The row is taken from its first star, so kMaxSkillLevel must be at least one.
  box->regularStarBox = box->starImages.front()->Object().Parent();

  const auto evolution = kit::Hidden(kit::Row(group, kit::kTightGap));
  box->evolutionStarBox = evolution->Object();
  box->evolutionStar = kit::Icon(evolution, "icons/star_red", starSize * 1.2f);
  if (titled) kit::Text(evolution, "Evolve", kit::kStrong.In(kit::Tone::Primary));
  return box;
}

}  // namespace quarnix
