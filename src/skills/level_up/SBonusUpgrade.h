#pragma once

#include <array>

#include "core/MessageManager.h"
#include "data/config/SkillType.h"
#include "ui/SGameUI.h"

namespace quarnix {

class SAdsGemButtonMenu;
class SSkillInfoDisplayer;

/// Offers a second level of the skill that was just picked: free the first time, later for an ad or gems.
class SBonusUpgrade : public SAnimAppearance {
 public:
  /// The level is the one before the pick.
  void SetSkillToDisplay(SkillType type, int level);

  void UpgradeAds();
  void UpgradeGem();
  /// The bonus has been paid for, or was free.
  void UpgradeBonus() { Finish({.skill = skillType_, .level = currentLevel_ + 2}); }
  void Nothank() { Finish({.skill = skillType_}); }
  /// The bonus has been paid for with an ad.
  void TrackUpgrade();

  /// The pick, and the bonus.
  std::array<Ref<SSkillInfoDisplayer>, 2> skillInfoDisplayers;
  Ref<SAdsGemButtonMenu> adsGemButtonMenu;

 private:
  void OnFirstFrame() override;
  void Finish(const Message::Data& pick);

  SkillType skillType_ = SkillType::None;
  int currentLevel_ = 0;
  bool finished_ = false;
};

}  // namespace quarnix
