#pragma once

#include <memory>
#include <vector>

#include "data/config/SkillType.h"
#include "skills/level_up/IRefreshSkillController.h"
#include "ui/popup/SPausingPopup.h"

namespace quarnix {

class SBonusUpgrade;
class SEquipingSkillIcon;
class SRefreshAdsGemButtonMenu;
class SSkillInfoDisplayer;
struct CardGroup;

/// The choice of a skill at a level-up. It sends its one pick to the skill controller, which closes it.
class SLevelupMenu : public SPausingPopup {
 public:
  SLevelupMenu();

  void DisplaySkills(std::vector<SkillType> offer);
  void DisplayGoldAndHealth();
  void DisplayRefreshButton(bool display);
  void RefreshSkill();

  Ref<IRefreshSkillController> refreshSkillController;
  /// The offer on the cards.
  std::vector<SkillType> skillTypes;
  bool displayTutorial = false;

  const std::shared_ptr<CardGroup> cards;
  Ref<SceneObject> skillMenu, goldHealthMenu, tutorialMask;
  Ref<SRefreshAdsGemButtonMenu> adsGemButtonMenu;
  Ref<SAnimAppearance> regularUpgradeMenu;
  Ref<SBonusUpgrade> bonusUpgradeMenu;
  std::vector<Ref<SSkillInfoDisplayer>> skillInfoDisplayers;
  std::vector<Ref<SEquipingSkillIcon>> activeSkillIcons, passiveSkillIcons;

 private:
  void OnFirstFrame() override { tutorialMask->SetActive(displayTutorial); }
  void OnDestroyAnimationEnd() override;

  void DisplayCurrentSkills();
  void TriggerAnimation(SkillType heldSkill);
  void OnPicked();
  void DisplayUpgradeBonus(SkillType type, int level);
};

}  // namespace quarnix
