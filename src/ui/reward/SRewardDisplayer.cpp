/*
 * Runs a showing of rewards from the lifting of the counters to the closing of the panel. A
 * summary dims the background, fills the strip, gathers its tiles as they are reported and then
 * offers the continue button; the claim launches flights from those tiles. The animation-only mode
 * skips all that and launches from the centre at once. Both ways meet in HideOnceLanded. The
 * balances in cached_ must be set before Display, since the flights are given them as their
 * starting values.
 */
#include "ui/reward/SRewardDisplayer.h"

#include "core/GameEvent.h"
#include "core/SGameInstance.h"
#include "data/reward/Reward.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/WidgetTweens.h"
#include "ui/reward/ResourceFlyingController.h"

namespace quarnix {
namespace {

constexpr Color kDimmed = kBlack.WithAlpha(0.7f);

}  // namespace

void SRewardDisplayer::OnCreated() {
  collectibleAppearance->OnEveryRewardDisplayed = {this, &SRewardDisplayer::AddItemToEffectList};
  collectibleAppearance->OnCollectibleFinishDisplay = {this, &SRewardDisplayer::DisplayContinueButton};
}

void SRewardDisplayer::Present(RewardList rewards, DisplayMode mode) {
  displayMode = mode;
  ResetDisplay();
  // This fills the whole of cached_, whereas SetRewards below writes only the coin and the gem,
  // here with the values just read.
  CacheCurrentCollectible();
  SetRewards(std::move(rewards), cached_.currentCoin, cached_.currentGem);
  Display();
}

void SRewardDisplayer::ResetDisplay() {
  displayedItems_.clear();
  wait_ = false;
  // A Hide still pending from the showing before would otherwise close the new one early.
  hiding_.Stop();
  collectibleAppearance->Clear();
  collectibleAppearance->Hide();
  continueButtonAppearance->Hide();
  continueButton->SetInteractable(true);
}

void SRewardDisplayer::SetRewards(RewardList rewards, int currentCoin, int currentGem) {
  rewardList_ = std::move(rewards);
  // The strip gets the list for its tiles, while rewardList_ serves the lifting of the tabs and
  // the flights from the centre.
  collectibleAppearance->SetRewards(rewardList_);
  cached_.currentCoin = currentCoin;
  cached_.currentGem = currentGem;
}

void SRewardDisplayer::SetRewards(const Reward& reward, int currentCoin, int currentGem) {
  SetRewards(reward.ToDisplayableRewards(), currentCoin, currentGem);
}

void SRewardDisplayer::SetCurrentUserExpData(int currentExp, int currentLevel) {
  cached_.currentUserExp = currentExp;
  cached_.currentLevel = currentLevel;
}

void SRewardDisplayer::SetRewardAlignment(Anchor alignment) {
  collectibleAppearance->itemContainer->layout.align = alignment;
}

void SRewardDisplayer::SetStartCorner(Anchor corner) {
  collectibleAppearance->itemContainer->layout.startCorner = corner;
}

void SRewardDisplayer::Display() {
  SGameUI::Display();
  liftsTargets_ = true;
  Events().OnCollectibleRewardDisplayed(true);
  LiftTargetTabs();
  if (displayMode == DisplayMode::RewardAnimationOnly) {
    background->SetColor(kClear);
    StartClaimRewardAnimationFromCenter();
    return;
  }
  // No caller of a summary hands over the energy, and none has stored its rewards yet.
  cached_.currentEnegy = CounterValues::Saved().currentEnegy;
  TweenColor(*background, kClear, kDimmed,
             {.seconds = AnimDuration(),
              .ease = Ease::OutBack,
              .time = TimeBaseOf(obeyTimeScale),
              .onEnd = {this, &SRewardDisplayer::OnOpenAnimationEnd}});
}

void SRewardDisplayer::LiftTargetTabs() {
  for (const auto& reward : rewardList_) {
    // The icon is left empty because only the target of this flight is used; it is never launched.
    const auto flight = RewardFlight::Of(CollectibleType{reward->ID()}, reward->Amount(), {});
    // Only the tabs offer a canvas; the bars lift themselves.
    if (flight && !flight->IsMaterial()) {
      GameInstance().resourceFlyingController->SetDestinationCanvas(flight->target, true, kLiftedOrder);
    }
  }
}

void SRewardDisplayer::StartClaimRewardAnimation() {
  // Off until the next ResetDisplay, so that a second tap cannot launch the same tiles again.
  continueButton->SetInteractable(false);
  for (const Ref<SCollectibleItem>& tile : displayedItems_) {
    const auto flight = RewardFlight::Of(tile->collectibleType, tile->amount, tile->Icon());
    if (!flight) continue;
    flight->LaunchFrom(*tile, displayMode, *collectibleEffectController, cached_);
    wait_ = true;
  }
  HideOnceLanded();
}

void SRewardDisplayer::StartClaimRewardAnimationFromCenter() {
  for (const auto& reward : rewardList_) {
    auto flight = RewardFlight::Of(CollectibleType{reward->ID()}, reward->Amount(), reward->GetIcon());
    if (!flight || flight->IsMaterial()) continue;
    // At most one icon flies per unit: a gain of 2 sends no more than 2.
    if (flight->target == ResourceID::Enegy) flight->icons = std::min(flight->icons, reward->Amount());
    // The reward is not in the save yet. The flight reads only the counter that it lands on.
    const int gain = reward->Amount();
    // With balances of 100, 20 and 5 and a gain of 30, this holds 130, 50 and 35.
    const CounterValues after{cached_.currentCoin + gain, cached_.currentGem + gain,
                              cached_.currentEnegy + gain};
    flight->Launch(*collectibleEffectController, collectibleEffectController->Center(), cached_, after);
    wait_ = true;
  }
  HideOnceLanded();
}

// When no reward had a flight, there is nothing to wait for and the panel closes at once.
void SRewardDisplayer::HideOnceLanded() {
  if (wait_) {
    hiding_ = DelayCallAction(&SRewardDisplayer::Hide, kClaimLength);
  } else {
    Hide();
  }
}

void SRewardDisplayer::DropTargets() {
  liftsTargets_ = false;
  Events().OnCollectibleRewardDisplayed(false);
  // All three tabs are lowered whichever were lifted, so nothing has to remember which rewards
  // were in the list.
  for (const ResourceID tab : {ResourceID::ShopState, ResourceID::HeroState, ResourceID::TalentState}) {
    GameInstance().resourceFlyingController->SetDestinationCanvas(tab, false, 0);
  }
}

void SRewardDisplayer::OnDisabled() {
  // Its popup or page has gone in the middle of a showing, which must not come back half done.
  if (!liftsTargets_) return;
  // Unlike Hide, this path calls neither ClosePopup nor OnClosePopupEvent.
  DropTargets();
  SGameUI::Hide();
}

void SRewardDisplayer::Hide() {
  displayMode = DisplayMode::RewardSummary;
  // Comes before SGameUI::Hide, so that if hiding disables the panel, OnDisabled finds
  // liftsTargets_ already false and does not clean up a second time.
  DropTargets();
  ClosePopup();
  OnClosePopupEvent();
  SGameUI::Hide();
  Events().OnUpdateCollectible();
}

}  // namespace quarnix
