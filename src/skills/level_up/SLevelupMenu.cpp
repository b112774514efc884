/*
 * Runs the level-up choice: it draws the held skills, deals the offer onto the cards and reacts to
 * what the cards report through their shared group. A pick shuts the refresh buttons, and a bonus
 * offer may then take the place of the regular menu. The end of the level-up is announced when the
 * closing animation is over.
 */
#include "skills/level_up/SLevelupMenu.h"

#include "core/GameEvent.h"
#include "core/SGameInstance.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetTweens.h"
#include "skills/Skill.h"
#include "skills/controller/SkillDataController.h"
#include "skills/level_up/SAdsGemButtonMenu.h"
#include "skills/level_up/SBonusUpgrade.h"
#include "skills/level_up/SEquipingSkillIcon.h"
#include "skills/level_up/SSkillInfoDisplayer.h"

namespace quarnix {
namespace {

/// The cards rise into place, each a little slower than the one before it.
void Deal(SceneObject& card, size_t place) {
  // The first three cards take 0.25, 0.33 and 0.41 seconds.
  const float seconds = 0.25f + 0.08f * float(place);
  // Zero is the card's home within its own parent, so the cards do not need to know their places
  // on the screen.
  TweenLocalPosition(card, Vec3(0, -160, 0), Vec3(0),
                     {.seconds = seconds, .ease = Ease::OutBack, .time = TimeBase::Real});
  TweenAlpha(Widget::Of(card), 0.0f, 1.0f, {.seconds = seconds / 2, .time = TimeBase::Real});
}

}  // namespace

SLevelupMenu::SLevelupMenu() : cards(std::make_shared<CardGroup>()) {
  cards->OnPanelClicked.Add(this, &SLevelupMenu::OnPicked);
  cards->OnBonusSkillUpgrade = {this, &SLevelupMenu::DisplayUpgradeBonus};
  cards->OnEvolutionRelateSkillAppeared = {this, &SLevelupMenu::TriggerAnimation};
}

void SLevelupMenu::DisplaySkills(std::vector<SkillType> offer) {
  skillTypes = std::move(offer);
  // Comes before the cards, because hiding the icons stops their pulse and clears their types; a
  // pulse that a card asks for must find them already filled.
  DisplayCurrentSkills();
  for (size_t i = 0; i < skillInfoDisplayers.size(); ++i) {
    SSkillInfoDisplayer& card = *skillInfoDisplayers[i];
    // An offer of two skills leaves a third card switched off.
    card.Object().SetActive(i < skillTypes.size());
    if (i >= skillTypes.size()) continue;
    card.DisplayCurrentSkillData(skillTypes[i]);
    Deal(card.Object(), i);
  }
}

void SLevelupMenu::DisplayGoldAndHealth() {
  DisplayCurrentSkills();
  DisplayRefreshButton(false);
  skillMenu->SetActive(false);
  goldHealthMenu->SetActive(true);
}

void SLevelupMenu::DisplayRefreshButton(bool display) { adsGemButtonMenu->Object().SetActive(display); }

void SLevelupMenu::RefreshSkill() {
  tutorialMask->SetActive(false);
  refreshSkillController->RefreshSkill(*this);
}

void SLevelupMenu::DisplayCurrentSkills() {
  // Hiding all icons first clears places that the held skills no longer fill.
  for (const auto& row : {activeSkillIcons, passiveSkillIcons}) {
    for (const Ref<SEquipingSkillIcon>& icon : row) icon->Hide();
  }
  size_t actives = 0, passives = 0;
  for (const auto& skill : GameInstance().skillDataController->equipedSkill) {
    const bool active = IsActiveSkill(skill->skillType);
    const auto& row = active ? activeSkillIcons : passiveSkillIcons;
    // Each row counts for itself: active, passive, active fill active places 0 and 1 and passive
    // place 0. Skills beyond the end of a row are not drawn.
    const size_t place = active ? actives++ : passives++;
    if (place < row.size()) row[place]->Display(skill->skillType, active && skill->evolution);
  }
}

void SLevelupMenu::TriggerAnimation(SkillType heldSkill) {
  for (const Ref<SEquipingSkillIcon>& icon : activeSkillIcons) {
    // An evolved icon has nothing left to be helped to, so it stays still.
    if (icon->skillType == heldSkill && !icon->evolution) icon->TriggerAnimation();
  }
}

void SLevelupMenu::OnPicked() {
  // Keeps an ad that is still being watched from bringing a new offer after the pick. The bonus
  // menu has its own buttons, which stay open.
  adsGemButtonMenu->Close();
  tutorialMask->SetActive(false);
}

void SLevelupMenu::DisplayUpgradeBonus(SkillType type, int level) {
  regularUpgradeMenu->HideWithAnimation();
  bonusUpgradeMenu->SetSkillToDisplay(type, level);
  // Leaves the regular menu time to go; the wait is in real seconds, like the card animations.
  DelayCall({bonusUpgradeMenu, &SBonusUpgrade::Display}, RealSeconds(kPopSeconds));
}

void SLevelupMenu::OnDestroyAnimationEnd() {
  // Listeners are told before the base class does its own part of the ending.
  Events().OnLevelupFinish();
  SPausingPopup::OnDestroyAnimationEnd();
}

}  // namespace quarnix
