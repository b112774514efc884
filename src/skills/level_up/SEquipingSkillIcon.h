#pragma once

#include "core/BehaviourCore.h"
#include "data/config/SkillType.h"
#include "engine/graphics/Picture.h"
#include "engine/tween/Tween.h"

namespace quarnix {

class Image;

/// The picture of a skill, plain or evolved.
Picture SkillIconOf(SkillType type, bool evolution);

/// A small icon of a skill, which pulses when a card on offer would help it to evolve.
class SEquipingSkillIcon : public BehaviourCore {
 public:
  void Display(SkillType type, bool evolved);
  void SetIconSprite(Picture picture);
  void Hide();
  void TriggerAnimation();
  void StopAnimation();

  Ref<Image> icon;
  Curve relateIconCurve;
  SkillType skillType = SkillType::None;
  bool evolution = false;

 private:
  TweenHandle rectAnimation_;
  Vec3 defaultScale_{1};
};

}  // namespace quarnix
