/*
 * Gives the kinds of pickup their effects once Item reports contact with the hero. Some act
 * directly on the hero or on the run's stored reward, while others only raise an event and leave
 * the effect to its listeners. Items that override the enable hook still call Item's own, which
 * resets them for reuse.
 */
#include "battle/drops/Items.h"

#include <algorithm>

#include "battle/damage/ZonePowers.h"
#include "battle/drops/RunRewards.h"
#include "battle/player/SPlayer.h"
#include "battle/stats/BuffPlayerManager.h"
#include "battle/stats/RunChapter.h"
#include "core/BehaviourUtility.h"
#include "core/GameEvent.h"
#include "core/SGameInstance.h"
#include "core/sound/SSoundController.h"
#include "data/SDataController.h"
#include "data/SDataFactory.h"
#include "data/save/GameStateData.h"
#include "engine/math/Random.h"
#include "services/test_tools/Cheat.h"

namespace quarnix {

void SExpItem::OnPlayerCollided() {
  constexpr float kSoundWindow = 1.5f;
  constexpr int kPlaysInWindow = 10;
  SoundController().PlayWithTimeStamp(pickUpAudio, AudioType::Exp, volume, kSoundWindow, kPlaysInWindow);
  const SGameInstance& game = GameInstance();
  // The cheat amount replaces the orb's value altogether, without the buff.
  game.player->levelUpHandler.ExpAcquired(game.cheat->enableExpCheat ? float(game.cheat->expAmount)
                                                                     : exp * game.buffPlayerManager->buffExp);
}

void SExpItem::OnEnabled() {
  Item::OnEnabled();
  // CollectibleController compares this count with its limit to decide whether to fuse orbs, so
  // each enable needs its matching disable.
  ++GameInstance().currentNumberOfActiveExps;
}

void SExpItem::OnDisabled() {
  if (const Ref<SGameInstance> game = SGameInstance::Find()) --game->currentNumberOfActiveExps;
}

void SCoinItem::OnPlayerCollided() {
  AudioPickUp();
  // With 5 coins, an `increasement` of 2 and chapter 3, this adds 11.
  AddRunCoins(numberOfCoins + (increaseByEachChapter ? SelectedChapter() * increasement : 0));
}

void SHealthItem::OnPlayerCollided() {
  constexpr float kDefaultHealth = 30;
  AudioPickUp();
  GameInstance().player->recovery.Recover(kDefaultHealth + GetPlayerProperties().talentRecovery);
  Events().OnHealthItemCollected();
}

void SMagnetItem::OnPlayerCollided() { Events().OnMagnetItemCollected(); }

void SDynamiteItem::OnPlayerCollided() { Events().OnExplosionSpawned(); }

void SSnowFlakeItem::OnPlayerCollided() { Events().OnSnowFlakeItemCollected(); }

void SAmaterasuFX::OnEnabled() {
  DelayCall({this, [this] { Object().Destroy(); }}, GameSeconds(kSeconds));
}

void SAmaterasuItem::OnCreated() {
  constexpr float kBasePower = 40;
  // Set when the item is created, so the power is in place before a pickup lights the fire.
  ZonePowers::Get().amaterasuField = DataFactory().GetAlienAddtionalPower(SelectedChapter()) * kBasePower;
}

void SAmaterasuItem::OnPlayerCollided() {
  Instantiate(amaterasuFXPrefab, {.parent = &GameInstance().player->Object(), .position = Vec3(0)});
}

void SBlueprintBoxItem::OnPlayerCollided() {
  const EquipmentCategory category = BehaviourUtility::Random(kEquipmentCategories);
  // Chapter 1 adds nothing to the roll, and chapter 3 adds 4.
  const int amount = RulesRandom().Range(3, 5) + 2 * (SelectedChapter() - 1);
  auto& blueprints = DataController().GetGameStateData()->reward.blueprints;
  // A category already in the reward grows in place, so these boxes never add a second entry for
  // it.
  const auto found =
      std::ranges::find_if(blueprints, [category](const auto& each) { return each->category == category; });
  if (found != blueprints.end()) {
    (*found)->amount += amount;
  } else {
    blueprints.push_back(std::make_shared<EquipmentBlueprint>(category, amount));
  }
}

void SEquipmentBoxItem::OnPlayerCollided() {
  constexpr int kSecondTierRate = 20;
  constexpr int kChaptersPerExtraItem = 5;
  // Rolled once, so all items of one box share a tier.
  const int tier = BehaviourUtility::GetTrueByRate(kSecondTierRate) ? 2 : 1;
  EquipmentList& equipments = DataController().GetGameStateData()->reward.equipments;
  // Integer division: chapters 1 to 4 give one item, 5 to 9 give two.
  for (int left = SelectedChapter() / kChaptersPerExtraItem + 1; left > 0; --left) {
    equipments.push_back(std::make_shared<Equipment>(BehaviourUtility::Random(kEquipmentTypes), 1, tier));
  }
}

void SSkillChest::OnPlayerCollided() {
  Events().OnSkillChestOpened(rewardType);
  OnThisChestOpened();
  GetObjectIndicatorController().UnregisIndicator(Object());
}

void SSkillChest::OnEnabled() {
  if (assignIndicatorOnEnable) GetObjectIndicatorController().AssignIndicator(Object(), indicatorType);
  Item::OnEnabled();
}

}  // namespace quarnix
