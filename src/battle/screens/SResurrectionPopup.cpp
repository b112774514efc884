#include "battle/screens/SResurrectionPopup.h"

#include "battle/stats/PlayerProperties.h"
#include "core/BehaviourUtility.h"
#include "core/MessageManager.h"
#include "core/SGameInstance.h"
#include "data/SDataController.h"
#include "data/SavedPreferences.h"
#include "data/save/GameStateData.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/WidgetSystem.h"
#include "progression/quests/DailyQuestController.h"
#include "services/ads/AdsController.h"
#include "services/analytics/FirebaseEventTracker.h"

namespace quarnix {
namespace {

constexpr std::string_view FIRST_TIME_REVIVE = "FirstTimeRevive";
constexpr float kFullHealth = 1, kHealthAfterAds = 0.5f;

}  // namespace

bool SResurrectionPopup::ReviveFirstTime() { return SavedPreferences::GetFlag(FIRST_TIME_REVIVE); }

void SResurrectionPopup::OnCreated() {
  SPopupMenu::OnCreated();
  GetMessageManager().AddSubcriber({YuxoMessageType::OnPlayerDie}, this);
}

void SResurrectionPopup::OnFirstFrame() {
  dieTime_ = DataController().GetGameStateData()->dieTime;
  const int currentNumberOfCards = DataController().ResurrectionCard();
  cardButtonText->SetText(fmt::format("{}/{}", currentNumberOfCards, dieTime_));
  UpdateAdsButtonText();
  resurrectionButton->SetInteractable(currentNumberOfCards >= dieTime_);

  const bool hasRevivedBefore = ReviveFirstTime();
  freeReviveButton->SetVisible(!hasRevivedBefore);
  buttonMenu->SetActive(hasRevivedBefore);
  UpdateTextValue(kCountdownSeconds);
}

void SResurrectionPopup::OnAfterFrame() {
  // The popup before this one in the queue sets time running as it closes.
  if (!isAnswered_ && GetTime().Scale() != 0) BehaviourUtility::SetTimeScale(*this, 0);
}

void SResurrectionPopup::OnOpenAnimationEnd() {
  if (isCountdownCancelled_) return;
  countdowntTween_ = TweenValue(
      this, float(kCountdownSeconds), 0.0f, [this](float left) { UpdateTextValue(left); },
      {.seconds = kCountdownSeconds, .time = TimeBase::Real, .onEnd = {this, &SResurrectionPopup::RunOut}});
}

void SResurrectionPopup::RunOut() { StartCoroutine(RunOutRoutine()); }

Routine SResurrectionPopup::RunOutRoutine() {
  // On a slow machine a tap on a frame that showed the offer open comes in a frame or two later, and a press
  // that came may lift later still. From now on the offer looks given up.
  Widget& look = Widget::Of(*wrapper);
  look.SetGreyed(true);
  while (!isCountdownCancelled_ && (GetWidgets().MayYetBeTapped(look) || GetWidgets().IsPressing(Object())))
    co_yield NextFrame();
  // Such a tap may have answered the offer, or started an ad, which stops the countdown for good.
  if (!isCountdownCancelled_) {
    Exit();
  } else if (!isAnswered_) {
    look.SetGreyed(false);
  }
}

void SResurrectionPopup::FreeRevive() {
  if (!Answer()) return;
  SavedPreferences::SetFlag(FIRST_TIME_REVIVE, true);
  Revive(kFullHealth);
  DataController().SaveData();
}

void SResurrectionPopup::ReviveByCard() {
  const int currentNumberOfCards = DataController().ResurrectionCard();
  if (currentNumberOfCards < dieTime_ || !Answer()) return;
  DataController().SetResurrectionCard(currentNumberOfCards - dieTime_);
  Revive(kFullHealth);
  DataController().SaveData();
}

void SResurrectionPopup::ReviveByAds() {
  if (isAnswered_ || !GetAdsController().IsRewardVideoAdsReady()) return;
  CancelCountdown();
  GetAdsController().ShowVideoReward({this, &SResurrectionPopup::OnRewardAdsEnd});
}

void SResurrectionPopup::Exit() {
  if (!Answer()) return;
  GetMessageManager().SendMessage({YuxoMessageType::OnPlayerDie});
  DestroyWithAnimation();
}

void SResurrectionPopup::Handle(const Message& message) {
  // The run has been lost by other means, so there is nothing left to offer.
  if (message.type != YuxoMessageType::OnPlayerDie || !Answer()) return;
  if (Object().IsActiveInHierarchy()) {
    DestroyWithAnimation();
  } else {
    Destroy();
  }
}

void SResurrectionPopup::UpdateTextValue(float secondsLeft) {
  // The nearest whole second, so that 0 shows for the last half second as 7 does for the first.
  countdownText->SetText(std::to_string(std::lround(secondsLeft)));
  OnCountdownProgress(secondsLeft / kCountdownSeconds);
}

void SResurrectionPopup::UpdateAdsButtonText() {
  adsButtonText->SetText(fmt::format("{}/{}", numberOfWatchedAds_, dieTime_));
}

void SResurrectionPopup::OnRewardAdsEnd() {
  GetAdsController().OnWatchAdsCompleted(AdsType::Revive);
  GameInstance().dailyQuestController->Report(DailyQuestType::WatchVideoAds);
  GameInstance().firebaseEventTracker->UpdateAdsUserProperty();
  GameInstance().firebaseEventTracker->TrackAdsReward(TrackingDefinition::REVIVE);
  if (numberOfWatchedAds_ < dieTime_) {
    ++numberOfWatchedAds_;
    UpdateAdsButtonText();
  } else if (Answer()) {
    Revive(kHealthAfterAds);
  }
}

void SResurrectionPopup::Revive(float shareOfHealth) {
  GetMessageManager().SendMessage(
      {YuxoMessageType::OnPlayerRevive, {.health = GetPlayerProperties().maxHealth * shareOfHealth}});
  DestroyWithAnimation();
}

void SResurrectionPopup::CancelCountdown() {
  isCountdownCancelled_ = true;
  countdowntTween_.Stop();
}

bool SResurrectionPopup::Answer() {
  CancelCountdown();
  return !std::exchange(isAnswered_, true);
}

}  // namespace quarnix
