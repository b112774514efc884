/*
 * Runs limited-time packs through two saved states: Cooldown, in which the pack in currentOfferId
 * is on sale until a countdown ends, and WaitToReopen, in which days are counted from lastDay.
 * Init has to come before CheckAndStartCountdownIfPossible, because it connects the countdown's
 * callbacks and takes bought packs out of the rotation. An offer ends by time or by purchase, and
 * both ways pass through OnCountdownEnd, which moves on to the next pack and saves.
 */
#include "shop/offers/LimitedTimeOfferController.h"

#include "core/GameEvent.h"
#include "core/Utils.h"
#include "data/SDataController.h"
#include "data/SDataFactory.h"
#include "data/save/ShopData.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scene.h"
#include "progression/locks/FunctionLockController.h"
#include "shop/ShopSteps.h"
#include "shop/offers/OfferViews.h"
#include "ui/popup/SPopupMenuManager.h"

namespace quarnix {
namespace {

/// The loads of the game scene, since the launch, in which offers were open to the player.
struct OfferLoads {
  int instantiateTime = 0;
};

}  // namespace

LimitedTimeOfferData& LimitedTimeOfferController::Data() { return shop::Data().limitedTimeOfferData; }

void LimitedTimeOfferController::Init() {
  realtimeCountdown_.OnEverySecondCount = {this, &LimitedTimeOfferController::OnEverySecondCount};
  realtimeCountdown_.OnCountdownEnd = {this, &LimitedTimeOfferController::OnTimeUp};
  // A start that the countdown moves is saved at once, so that the button's share of time passed
  // and the next load work from the same moment.
  realtimeCountdown_.OnStartMoved = {this, [](LocalTime start) {
                                       Data().SetStartTime(start);
                                       DataController().SaveData();
                                     }};
  // Has to precede the lookup below, which takes availableIds_ to hold no bought pack.
  CheckAndRemovePurchasedIds();
  // A save may name a pack that was granted already.
  if (std::ranges::find(availableIds_, Data().currentOfferId) == availableIds_.end()) ChangeOfferId();
  // Counts by the lock alone, even when no pack is left; IsLive covers that case when the popup is
  // queued.
  if (IsFunctionAvailable(FunctionType::LimitedOffer)) ++App().Shared<OfferLoads>().instantiateTime;
}

bool LimitedTimeOfferController::FunctionAvailable() const {
  return IsFunctionAvailable(FunctionType::LimitedOffer) && !availableIds_.empty();
}

bool LimitedTimeOfferController::IsLive() const {
  return FunctionAvailable() && Data().currentOffetState == OfferState::Cooldown;
}

bool LimitedTimeOfferController::IsLive(std::string_view productId) const {
  return IsLive() && Data().currentOfferId == productId && !shop::Data().HasPurchased(productId);
}

// An offer already in Cooldown skips the inner branch and goes on from its saved start, so a
// reload gives it no extra time.
void LimitedTimeOfferController::CheckAndStartCountdownIfPossible() {
  if (!FunctionAvailable()) return;
  LimitedTimeOfferData& offer = Data();
  if (offer.currentOffetState == OfferState::WaitToReopen) {
    // With a wait of 2 days, a difference of 1 returns here without starting the countdown, and a
    // difference of 2 opens the offer.
    if (shop::DaysSince(offer.lastDay, Now()) < DataFactory().GetLimitedTimeOfferDaysToReopen()) return;
    offer.currentOffetState = OfferState::Cooldown;
    offer.SetStartTime(Now());
    DataController().SaveData();
    // Listeners such as the lock button ask IsLive, so the state must already be Cooldown here.
    Events().OnLimitedTimeOfferUpdate();
  }
  realtimeCountdown_.StartWait(offer.StartTime(), DataFactory().GetLimitedTimeOfferCooldown());
}

void LimitedTimeOfferController::OnEverySecondCount(RealtimeCountdown::Span remaining) {
  remainingTimeString_ = Utils::FormatTimeTotalHour(remaining);
  // Not every displayer removes itself (the home screen's button does not), so references that
  // have become null are dropped before the loop calls through them.
  std::erase(displayers_, nullptr);
  for (const auto& displayer : displayers_) displayer->DisplayTime(remainingTimeString_);
}

// A purchase calls OnCountdownEnd directly instead, so onTimeUp does not close the popup that is
// granting the pack.
void LimitedTimeOfferController::OnTimeUp() {
  OnCountdownEnd();
  onTimeUp();
}

void LimitedTimeOfferController::OnCountdownEnd() {
  Data().currentOffetState = OfferState::WaitToReopen;
  Data().lastDay = shop::Today();
  // Before the turn, or the turn could land on the pack that was just granted.
  CheckAndRemovePurchasedIds();
  ChangeOfferId();
  Events().OnLimitedTimeOfferUpdate();
  DataController().SaveData();
}

// With both packs left, the first hands over to the second and the second wraps round to the
// first. A sole remaining pack follows itself. With none left the old id stays, but
// FunctionAvailable is then false, so it is not offered.
void LimitedTimeOfferController::ChangeOfferId() {
  if (availableIds_.empty()) return;
  auto next = std::ranges::find(availableIds_, Data().currentOfferId);
  // A pack that has left the rotation hands over to the first one left.
  if (next != availableIds_.end()) ++next;
  Data().currentOfferId = next == availableIds_.end() ? availableIds_.front() : *next;
}

void LimitedTimeOfferController::CheckAndRemovePurchasedIds() {
  std::erase_if(availableIds_, [](std::string_view id) { return shop::Data().HasPurchased(id); });
}

// Until the first tick the string is empty, and the displayer is given that.
void LimitedTimeOfferController::AddCountdownDisplayer(const Ref<ICountdownDisplayer>& displayer) {
  displayers_.push_back(displayer);
  displayer->DisplayTime(remainingTimeString_);
}

void LimitedTimeOfferController::RemoveCountdownDisplayer(const Ref<ICountdownDisplayer>& displayer) {
  std::erase(displayers_, displayer);
}

void LimitedTimeOfferController::CheckAndAddPopupToQueue() {
  // Loads with the function still locked are not counted, so the first load after unlocking can
  // still be number 1.
  if (App().Shared<OfferLoads>().instantiateTime == 1 && IsLive()) QueuePopup();
}

void LimitedTimeOfferController::SpawnPopup() {
  QueuePopup();
  PopupMenuManager().StartQueueIfIdle();
}

void LimitedTimeOfferController::QueuePopup() {
  const Ref<SLimitedTimeOfferPopup> popup = Instantiate(limitedTimeOfferPopup, {.inactive = true});
  // Without this the clock could still run out after a purchase and turn the rotation a second
  // time.
  popup->OnOfferPurchased.Add(this, &LimitedTimeOfferController::StopCountdown);
  popup->OnOfferPurchased.Add(this, &LimitedTimeOfferController::OnCountdownEnd);
  onTimeUp.Add(popup, &SLimitedTimeOfferPopup::OnOfferTimeUp);
  popup->SetOfferPack(Data().currentOfferId);
  PopupMenuManager().AddPopupToQueue(popup);
}

}  // namespace quarnix
