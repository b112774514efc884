/*
 * Runs the hero screen: it sorts the saved bag, has the collection controller redraw the tiles,
 * and prints the health and damage. Both opening the screen and a change of equipment lead to
 * UpdateBag and UpdateText. Sorting works on the saved list itself, and the tiles follow only when
 * they are rebuilt.
 */
#include "equipment/hero/SHeroState.h"

#include "battle/stats/PlayerProperties.h"
#include "core/GameEvent.h"
#include "core/SGameInstance.h"
#include "data/SDataController.h"
#include "data/save/GameData.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Label.h"
#include "equipment/merge/MergeEquipmentScreen.h"
#include "equipment/tiles/SEquipment.h"
#include "progression/badges/SRedNotifier.h"
#include "progression/tutorial/TutorialController.h"

namespace quarnix {

void SHeroState::OnCreated() {
  // The controller gets a copy of view, so view has to be filled in before this runs.
  equipControl_.emplace(view);
  Events().OnEquipmentChange.Add(this, &SHeroState::UpdateText);
  Events().OnEquipmentChange.Add(this, &SHeroState::UpdateBag);
}

void SHeroState::OnEnabled() {
  // Comes first because it recalculates the numbers that UpdateText prints and creates the tile
  // that the tutorial hand may point to.
  UpdateBag();
  UpdateText();
  if (const Ref<SEquipment> first = equipControl_->FirstEquipmentUI()) {
    GameInstance().tutorialController->AddHandPointTransform(TutorialHandPointTransform::FirstEquipment,
                                                             first->Object());
  }
  SetRedDot(ConditionType::NewEquipment, false);
  DataController().SaveData();
}

void SHeroState::OnPointerDown(const Pointer&) { Events().OnHeroStateMenuPointerDown(); }

void SHeroState::UpdateBag() {
  // Sorting precedes the rebuild because tile k is bound to item k of the list.
  ResortInBag();
  equipControl_->RebuildTiles();
  PlayerProperties& hero = GetPlayerProperties();
  hero.LoadEquipmentData();
  hero.CalculateProperties();
  DataController().SaveData();
}

void SHeroState::UpdateText() {
  const PlayerProperties& hero = GetPlayerProperties();
  // The cast drops the fraction: 149.9 is shown as 149.
  textHealth->SetText(std::to_string(int(hero.health)));
  textDamage->SetText(std::to_string(int(hero.damage)));
}

void SHeroState::Sort(SortType order) {
  sortType = order;
  sortbyTierBtn->SetVisible(order != SortType::SortByTier);
  sortbyLevelBtn->SetVisible(order != SortType::SortByLevel);
  OrderItems(DataController().GetGameData().equipments.collection, order);
}

void SHeroState::MergeBtn() { Instantiate(mergeScreenPrefab); }

}  // namespace quarnix
