/*
 * Ties the merge bench to its buttons, animations, sound, badge and analytics. The controller
 * changes the items, and this screen then shows the result, renews the evolvable marks and has the
 * list drawn again. The marks have to be renewed before the tiles are, because setting up the
 * tiles also decides on their upgrade icons.
 */
#include "equipment/merge/MergeEquipmentScreen.h"

#include <algorithm>

#include "core/SGameInstance.h"
#include "core/sound/SSoundController.h"
#include "data/SDataController.h"
#include "equipment/merge/MergeAnimationScreens.h"
#include "progression/badges/SRedNotifier.h"
#include "services/analytics/FirebaseEventTracker.h"

namespace quarnix {

void MergeEquipmentScreen::OnEnabled() {
  RefreshEvolableMarks();
  mergeController_->ClearScreen();
}

void MergeEquipmentScreen::EvloveBtn() {
  if (!mergeController_->CanEvolve()) return;
  const std::shared_ptr<Equipment> result = mergeController_->EvolveEquipment();
  // The chosen items are already used up, but the controller's pointers keep them alive for the
  // animation. This has to happen before ClearScreen, which empties the choice.
  mergeAnimationScreen->SetEquipmentsToDisplay(mergeController_->ChosenItems(), result);
  mergeAnimationScreen->Display();
  RefreshEvolableMarks();
  mergeController_->ClearScreen();
  TrackMergeEquipment(*result);
  PlaySfxMerge();
}

void MergeEquipmentScreen::MergeAllBtn() {
  EquipmentList results = mergeController_->MergeAll();
  if (!results.empty()) {
    // Puts the highest tier first and keeps the order of merging among equals, so tiers 2, 3, 2
    // are shown as 3, 2, 2.
    std::ranges::stable_sort(results, std::greater(), &Equipment::tier);
    mergeAllAnimationScreen->SetEquipmentsToDisplay(results);
    mergeAllAnimationScreen->Display();
    PlaySfxMerge();
  }
  RefreshEvolableMarks();
  // MergeAll has already drawn the list, but with the old marks, so it is drawn once more.
  mergeController_->SetUpMergeEquipment();
  TrackMergeEquipments(results);
}

void MergeEquipmentScreen::CheckMergeAvailable() {
  mergeEquipmentAvailableChecker_.ResetList(true);
  SetRedDot(ConditionType::MergeAvailable, mergeEquipmentAvailableChecker_.CheckMergeAvailable());
  DataController().SaveData();
}

void MergeEquipmentScreen::RefreshEvolableMarks() {
  mergeEquipmentAvailableChecker_.ResetList(false);
  mergeEquipmentAvailableChecker_.ResetAllEvolableMark();
  mergeEquipmentAvailableChecker_.MarkAllEvolableEquipment();
}

void MergeEquipmentScreen::TrackMergeEquipment(const Equipment& item) const {
  GameInstance().firebaseEventTracker->TrackMergeEquipment(Equipment::GetEquipmentRarity(item.tier));
}

void MergeEquipmentScreen::TrackMergeEquipments(const EquipmentList& items) const {
  for (const auto& item : items) TrackMergeEquipment(*item);
}

void MergeEquipmentScreen::PlaySfxMerge() const {
  constexpr float kVolume = 0.5f;
  SoundController().PlayOneShot(sfxMerge, AudioType::UI, kVolume);
}

}  // namespace quarnix
