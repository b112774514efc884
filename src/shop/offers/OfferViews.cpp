/*
 * Shows the live offer on the home screen and in a popup, and grants its pack. The button and the
 * popup register with the controller as countdown displayers and are sent the remaining time as
 * text, while the lock button follows the offer's update event. The popup gets its product through
 * SetOfferPack, and asks the controller again at the moment of purchase whether that product is
 * still on offer.
 */
#include "shop/offers/OfferViews.h"

#include "core/GameEvent.h"
#include "core/SGameInstance.h"
#include "core/StateMachine.h"
#include "data/SDataFactory.h"
#include "data/SaveBatch.h"
#include "data/reward/Reward.h"
#include "data/save/ShopData.h"
#include "engine/Log.h"
#include "engine/widgets/Label.h"
#include "equipment/tiles/BlueprintTooltip.h"
#include "services/analytics/FirebaseEventTracker.h"
#include "shop/ShopSteps.h"
#include "shop/offers/LimitedTimeOfferController.h"
#include "shop/products/Products.h"
#include "ui/Interaction.h"
#include "ui/reward/RewardTiles.h"

namespace quarnix {
namespace {

LimitedTimeOfferController& Offers() { return *ServiceAccess::GameInstance().limitedTimeOfferController; }

}  // namespace

void SLimitedTimeOfferButton::OnCreated() { Offers().AddCountdownDisplayer(this); }

void SLimitedTimeOfferButton::DisplayTime(std::string_view remainingTime) {
  countdownText->SetText(remainingTime);
  CheckAndDisplayAnimation();
}

// Runs with each time update, so the change comes without a timer of its own. With a cooldown of
// 10 hours, "AlmostEnd" starts once 8 hours have passed.
void SLimitedTimeOfferButton::CheckAndDisplayAnimation() {
  constexpr double kAlmostEnd = 0.8;
  const RealtimeCountdown::Span passed = Now() - LimitedTimeOfferController::Data().StartTime();
  animationMachine->ChangeState(
      passed >= kAlmostEnd * DataFactory().GetLimitedTimeOfferCooldown() ? "AlmostEnd" : "Idle");
}

void SLimitedOfferLockButton::OnCreated() {
  // Leaves before subscribing, so no later offer update can bring a disabled button back.
  if (!DataFactory().IsLimitedTimeOfferEnable()) return Object().SetActive(false);
  Events().OnLimitedTimeOfferUpdate.Set(this, &SLimitedOfferLockButton::UpdateButtonState);
  UpdateButtonState();
}

void SLimitedOfferLockButton::UpdateButtonState() { SetAvailable(Offers().IsLive()); }

void SLimitedTimeOfferPopup::OnCreated() {
  SProductPopup::OnCreated();
  Offers().AddCountdownDisplayer(this);
  tooltip->SetContent("Randomly a set of equipments", "Includes 6 different equipments");
}

// The tiles that DisplayProduct returns are searched for random equipment, since that is the
// content the tooltip explains.
void SLimitedTimeOfferPopup::SetOfferPack(std::string_view productId) {
  productButton->productId = productId;
  onOfferPackSet(productId);
  for (const auto& tile : DisplayProduct(productId, collectibleItemPrefab, *itemContainer)) {
    if (tile->collectibleType == CollectibleType::RandomEquipments) ExplainOnTap(tile->Object());
  }
}

// There is one tooltip, and it moves under the tile given here, so a second such tile would take
// it from the first.
void SLimitedTimeOfferPopup::ExplainOnTap(SceneObject& tile) {
  tooltip->Object().SetParent(&tile);
  tile.Add<SInteractable>()->onClick.Add(tooltip, &SBlueprintTooltip::Display);
}

void SLimitedTimeOfferPopup::OnPointerClick() {
  tooltip->Hide();
  Log("pointer click");
}

void SLimitedTimeOfferPopup::DisplayTime(std::string_view remainingTime) {
  countdownText->SetText(fmt::format("End in: {}", remainingTime));
}

// A popup still in the queue goes without an animation. It also skips RemoveCountdownDisplayer,
// and relies on the controller to drop null displayers.
void SLimitedTimeOfferPopup::OnOfferTimeUp() {
  if (Object().IsActive()) return DestroyWithAnimation();
  // Still waiting for its turn.
  Destroy();
}

void SLimitedTimeOfferPopup::PurchaseProduct(std::string_view productId) {
  // The offer can run out or turn over while the popup is open, so the id is checked again before
  // anything is granted.
  if (!Offers().IsLive(productId)) {
    Log("The pack {} is not on offer any more", productId);
    return DestroyWithAnimation();
  }
  // Stays in scope to the end, and so spans the grant, the purchase record and the save that
  // OnCountdownEnd makes.
  const SaveBatch batch;
  shop::Grant(*rewardDisplayer, DataFactory().GetPurchasedRewardsByID(productId).ToDisplayableRewards());
  shop::Tracker().TrackIAP(productId);
  shop::Data().AddPurchasedID(productId);
  // Has to follow AddPurchasedID: the controller finds bought packs by that record, and would
  // otherwise keep this one in the rotation.
  OnOfferPurchased();
}

void SLimitedTimeOfferPopup::DestroyWithAnimation() {
  Events().OnLimitedTimeOfferUpdate();
  Offers().RemoveCountdownDisplayer(this);
  SProductPopup::DestroyWithAnimation();
}

}  // namespace quarnix
