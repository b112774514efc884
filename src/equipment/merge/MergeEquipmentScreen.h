#pragma once

#include <optional>

#include "engine/audio/AudioClip.h"
#include "equipment/merge/MergeEquipmentAvailableChecker.h"
#include "equipment/merge/MergeEquipmentController.h"
#include "ui/SGameUI.h"

namespace quarnix {

class SMergeAllAnimationScreen;
class SMergeAnimationScreen;

/// The screen on which items are evolved, one at a time or all at once. It is opened over the hero screen,
/// which saves what it changes.
class MergeEquipmentScreen : public SGameUI {
 public:
  MergeView view;
  Ref<SMergeAnimationScreen> mergeAnimationScreen;
  Ref<SMergeAllAnimationScreen> mergeAllAnimationScreen;
  AudioClip sfxMerge;

  void EvloveBtn();
  void MergeAllBtn();
  void SortByTier() { mergeController_->SortTierEquipment(); }
  void SortByLevel() { mergeController_->SortLevelEquipment(); }
  void BackBtn() { Destroy(); }
  /// Sets the badge to whether anything is left to merge, and saves.
  void CheckMergeAvailable();

 private:
  void OnCreated() override { mergeController_.emplace(view); }
  void OnEnabled() override;

  void RefreshEvolableMarks();
  void TrackMergeEquipment(const Equipment& item) const;
  void TrackMergeEquipments(const EquipmentList& items) const;
  void PlaySfxMerge() const;

  std::optional<MergeEquipmentController> mergeController_;
  MergeEquipmentAvailableChecker mergeEquipmentAvailableChecker_;
};

}  // namespace quarnix
