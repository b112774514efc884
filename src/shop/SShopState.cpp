/*
 * Hands over what the shop's panels have sold or given away. Chests go through `DeliverChest`,
 * which shows the items in a queued popup or leaves them to the tutorial, and stores them either
 * way. Most other goods go through `Grant`, which presents, stores and saves them, and paid
 * products add tracking, quest and achievement progress around it. Closing the reward displayer
 * lets waiting popups continue. The scroll methods share one tween that blocks taps while it
 * moves.
 */
#include "shop/SShopState.h"

#include "core/GameEvent.h"
#include "core/SGameInstance.h"
#include "data/SDataController.h"
#include "data/SDataFactory.h"
#include "data/SaveBatch.h"
#include "data/save/GameData.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/ScrollView.h"
#include "equipment/merge/MergeEquipmentAvailableChecker.h"
#include "equipment/upgrade/EquipmentUpgradableChecker.h"
#include "progression/badges/SRedNotifier.h"
#include "progression/tutorial/TutorialController.h"
#include "services/analytics/FirebaseEventTracker.h"
#include "shop/ShopSteps.h"
#include "shop/chests/ChestPanels.h"
#include "shop/chests/SGatchaChestMenu.h"
#include "shop/currency/CurrencyPanels.h"
#include "ui/popup/SPopupMenuManager.h"
#include "ui/reward/SRewardDisplayer.h"

namespace quarnix {
namespace {

/// The first chest of each kind is no draw, so that every player starts with armour and a weapon.
EquipmentList FirstItem(EquipmentType type) {
  constexpr int kTier = 2;
  return {std::make_shared<Equipment>(type, 1, kTier)};
}

// Callers store the new items first, so that the check for possible merges can count them.
void AnnounceNewEquipment() {
  SetRedDot(ConditionType::NewEquipment, true);
  MergeEquipmentAvailableChecker().LightBadgeIfAvailable();
}

}  // namespace

void SShopState::OnCreated() {
  // The chest methods dereference this optional without a check, so it must be filled before a
  // chest is opened.
  gatchaChest_.emplace();
  dailyShopGem->OnGemDailyShopClicked = {this, &SShopState::GetDailyGem};
  rewardDisplayer->ClosePopup = {this, &SShopState::CloseRewardDisplayer};
  Events().OnShopAutoScrollStart.Set(this, &SShopState::StartAutoScroll);
}

void SShopState::OnFirstFrame() {
  TutorialController& tutorials = *GameInstance().tutorialController;
  tutorials.AddHandPointTransform(TutorialHandPointTransform::EpicChestKey, *epicChestKeyButton);
  tutorials.AddHandPointTransform(TutorialHandPointTransform::NormalChestKey, *normalChestKeyButton);
}

void SShopState::OpenNormalChest() {
  // The exchange marks the chest as opened and returns the old flag, so only the first call sees
  // false and gets the fixed item. The save in `DeliverChest` keeps the flag.
  const bool isFirst = !std::exchange(shop::Data().firstTimeOpenArmyCrate, true);
  DeliverChest(isFirst ? FirstItem(EquipmentType::AstronautShirt) : gatchaChest_->GetNormalChestRewards(1),
               ChestType::Normal, Events().OnNormalChestShopTutorialOpened);
}

void SShopState::OpenEpicChest() {
  // The epic chest has a flag of its own, so opening a normal chest first does not use up this
  // fixed item.
  const bool isFirst = !std::exchange(shop::Data().firstimeOpenEdfSupply, true);
  DeliverChest(isFirst ? FirstItem(EquipmentType::StiflingDagger) : gatchaChest_->GetEpicChestRewards(1),
               ChestType::Epic, Events().OnEpicChestShopTutorialOpened);
  shop::ReportAchievement(AchievementType::OpenEpicChest, 1);
}

void SShopState::OpenEpicChest10() {
  constexpr int kGemsCountedAsSpent = 2300;
  // Reports a fixed amount of progress. No balance is touched here.
  shop::ReportAchievement(AchievementType::SpendGem, kGemsCountedAsSpent);
  // No tutorial event is passed, so the empty default has no listeners and the popup is shown.
  DeliverChest(gatchaChest_->GetEpicChestRewards(SLargeDepot::kChests), ChestType::Epic);
}

void SShopState::DeliverChest(const EquipmentList& items, ChestType chest,
                              const Event<const EquipmentList&>& tutorial) {
  if (tutorial.HasListeners()) {
    tutorial(items);
  } else {
    const Ref<SGatchaChestMenu> menu = Instantiate(gatchaChestMenuPrefab, {.inactive = true});
    // The menu is still inactive here, so it has its items before the queue can show it.
    menu->SetRewards(items, chest);
    PopupMenuManager().AddPopupToQueue(menu);
    PopupMenuManager().StartQueueIfIdle();
  }
  // Runs for the tutorial as well as for the popup. It must come before the badge checks and the
  // save, so that they take in the new items.
  for (const auto& item : items) item->Store();
  shop::ReportQuest(DailyQuestType::OpenChest);
  AnnounceNewEquipment();
  GameInstance().equipmentUpgradableChecker->CheckAndInvokeRedNotification();
  DataController().SaveData();
  Events().OnUpdateCollectible();
}

void SShopState::GetDailyGem() {
  const RewardList gems{std::make_shared<Collectible>(CollectibleType::Gem, kDailyGems)};
  // Does the steps of `Grant` by itself, since it needs another display mode and tracks the gems
  // before the save.
  rewardDisplayer->Present(gems, DisplayMode::RewardAnimationOnly);
  GameInstance().collectibleRewardResolver->ResolveRewards(gems);
  shop::Tracker().TrackDiamondReceive(TrackingDefinition::DAILY_SHOP_SOURCE, kDailyGems);
  DataController().SaveData();
}

void SShopState::BuyCoin(const Collectible& coinPack) { Grant({std::make_shared<Collectible>(coinPack)}); }

void SShopState::GetDailyBlueprint(const EquipmentBlueprint& blueprint) {
  Grant({std::make_shared<EquipmentBlueprint>(blueprint.category, blueprint.amount)});
}

void SShopState::GetDailyEquipment(const Equipment& equipment) {
  // Lives until the method returns, so the save inside `Grant` and the badge changes after it are
  // written in one piece.
  const SaveBatch batch;
  Grant({equipment.Clone()});
  AnnounceNewEquipment();
}

void SShopState::PurchaseProduct(std::string_view productId) {
  GrantProduct(productId, DataFactory().GetPurchasedRewardsByID(productId));
}

void SShopState::PurchaseGemProduct(std::string_view productId) {
  Reward reward = DataFactory().GetPurchasedRewardsByID(productId);
  // Must be asked before `GrantProduct`, which records the ID. A pack of 80 gems gives 160 the
  // first time and 80 from then on, while its other parts are never doubled.
  if (!shop::Data().HasPurchased(productId)) {
    for (Collectible& part : reward.collectibles) {
      if (part.id == CollectibleType::Gem) part.amount *= 2;
    }
  }
  GrantProduct(productId, reward);
}

void SShopState::GrantProduct(std::string_view productId, const Reward& reward) {
  // The purchase is recorded after `Grant` has asked for its save. The batch spans both, so the
  // goods and the purchased ID are saved together.
  const SaveBatch batch;
  Grant(reward.ToDisplayableRewards());
  shop::Tracker().TrackIAP(productId);
  shop::ReportQuest(DailyQuestType::Purchase);
  shop::ReportAchievement(AchievementType::MakePurchase, 1);
  shop::Data().AddPurchasedID(productId);
}

void SShopState::Grant(const RewardList& rewards) { shop::Grant(*rewardDisplayer, rewards); }

void SShopState::CloseRewardDisplayer() {
  Events().OnCollectibleRewardDisplayed(false);
  // Popups that were queued while the rewards were on show get their turn now.
  PopupMenuManager().StartQueueIfIdle();
}

void SShopState::StartAutoScroll() {
  constexpr float kChests = 0.55f;
  Scroll(1, kChests);
}

// Starts from wherever the list stands, whereas `StartAutoScroll` jumps to the top first.
void SShopState::ScrollToLast() { Scroll(shopCrollRect->NormalizedPosition(), 0); }

void SShopState::Scroll(float from, float to) {
  // A second tap must not buy whatever is passing under the finger.
  shopCrollRect->takesTaps = false;
  // Taps return only in `onEnd`, when the 0.6 seconds are over.
  TweenValue(
      this, from, to, [this](float value) { SetScrollViewNormilazedPosition(value); },
      {.seconds = 0.6f, .ease = Ease::Out, .onEnd = {this, [this] { shopCrollRect->takesTaps = true; }}});
}

void SShopState::SetScrollViewNormilazedPosition(float value) { shopCrollRect->SetNormalizedPosition(value); }

}  // namespace quarnix
