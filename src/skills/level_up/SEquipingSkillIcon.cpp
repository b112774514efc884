/*
 * Shows a held skill as a small icon and pulses it on request, remembering the resting scale so
 * that a stopped pulse leaves no trace.
 */
#include "skills/level_up/SEquipingSkillIcon.h"

#include "core/SGameInstance.h"
#include "data/icons/IconManager.h"
#include "engine/widgets/Image.h"

namespace quarnix {

Picture SkillIconOf(SkillType type, bool evolution) {
  const IconManager& icons = *ServiceAccess::GameInstance().iconManager;
  return evolution ? icons.GetEvolutionSkillIcon(type) : icons.GetSkillIcon(type);
}

void SEquipingSkillIcon::Display(SkillType type, bool evolved) {
  skillType = type;
  evolution = evolved;
  SetIconSprite(SkillIconOf(type, evolved));
  Object().SetActive(true);
}

void SEquipingSkillIcon::SetIconSprite(Picture picture) { icon->SetPicture(picture); }

void SEquipingSkillIcon::Hide() {
  StopAnimation();
  // With no type, a hidden icon cannot match a held skill when the menu looks for one to pulse.
  skillType = SkillType::None;
  Object().SetActive(false);
}

void SEquipingSkillIcon::TriggerAnimation() {
  // Puts the resting scale back before it is read below. Otherwise a restart at 1.2 would take
  // that as rest and pulse up to 1.56.
  StopAnimation();
  defaultScale_ = Object().LocalScale();
  rectAnimation_ =
      TweenScale(Object(), defaultScale_, defaultScale_ * 1.3f,
                 {.seconds = 0.5f, .ease = relateIconCurve, .time = TimeBase::Real, .repeat = Repeat::Loop});
}

void SEquipingSkillIcon::StopAnimation() {
  rectAnimation_.Stop();
  Object().SetLocalScale(defaultScale_);
}

}  // namespace quarnix
