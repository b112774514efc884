#pragma once

#include <vector>

#include "data/config/ShopTypes.h"
#include "data/reward/Equipment.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Template.h"
#include "ui/popup/SPopupMenu.h"

namespace quarnix {

class RigView;
class SGatchaChestRewardDisplayer;

/// Opens a chest and reveals its items, one by one or all at once. It only shows them.
class SGatchaChestMenu : public SPopupMenu {
 public:
  /// An item's card is about to rise from the chest.
  Event<const Equipment&> onRewardRevealed;

  Template<SGatchaChestRewardDisplayer> equipmentPrefab;
  Ref<SceneObject> rewardContainer, gridContainer, chestContainer;
  /// By `ChestType`.
  std::vector<Ref<RigView>> chestGraphics;
  Ref<SAnimAppearance> nextButton, skipButton, exitButton;
  /// Holds the single card and whatever is shown with it.
  Ref<SAnimAppearance> showcase;
  Ref<SGatchaChestRewardDisplayer> equipmentDisplayer;
  AudioClip sfxGetEquipmentNormal, sfxGetEquipmentEpic;

  void SetRewards(EquipmentList rewards, ChestType chestType);
  void Display() override;
  void NextReward();
  void DisplayAllRewards();
  /// Hides the last chest, so that the popup can be used for another.
  void Clear();

 private:
  Routine DisplayReward();
  Routine DisplayRewards();
  void SetIdleAnimation();
  void HideAllButtons();
  void DisplayAppopriateButtons();
  void PlaySfxEquipment(const Equipment& item);

  EquipmentList rewards_;
  std::size_t rewardIndex_ = 0;
  Ref<RigView> choosenGraphic_;
  RoutineHandle revealing_;
};

}  // namespace quarnix
