#pragma once

#include "progression/AnnouncementPopup.h"
#include "ui/reward/RewardFlight.h"

namespace quarnix {

class Label;
class SCollectibleAppearance;

/// Pays the waiting account levels as it shows. Until then they stay counted, so quitting loses none.
class SUserLevelUpNotificationPopup : public AnnouncementPopup {
 public:
  Ref<SCollectibleAppearance> collectibleAppearance;
  Ref<Label> levelText, title;
  ResourceAnimationController resourceAnimationController;

  void Display() override;
  void Destroy() override;
  void AddItemToEffectList(SCollectibleItem& item);
  /// Only flies the icons: the rewards are stored already.
  void StartClaimRewardAnimation() { resourceAnimationController.StartClaimRewardAnimation(); }

 private:
  void OnCreated() override;
  void OnOpenAnimationEnd() override { StartCoroutine(AppearanceRoutine()); }

  void Pay(int numberOfLevel);
  Routine AppearanceRoutine();
};

}  // namespace quarnix
