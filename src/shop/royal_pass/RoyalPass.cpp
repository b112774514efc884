/*
 * Shows the royal pass: the dot on its button, the list of its levels and the header of its
 * window. None of the three keeps the progress; each takes a new PassProgress::Saved() when it
 * draws, the dot on every frame and the other two when OnUpdateCollectible is raised. A claim
 * starts in a cell, whose event SRoyalPassState answers by granting the reward.
 */
#include "shop/royal_pass/RoyalPass.h"

#include "core/BehaviourUtility.h"
#include "core/GameEvent.h"
#include "core/SGameInstance.h"
#include "data/SDataFactory.h"
#include "data/reward/Reward.h"
#include "engine/scene/Application.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "services/analytics/FirebaseEventTracker.h"
#include "shop/ShopSteps.h"

namespace quarnix {
namespace {

/// It outlasts the window, so that hours of coins go on showing what they paid.
struct PassLadder {
  PassLadder() {
    const SDataFactory& tables = ServiceAccess::DataFactory();
    // Rows count from 0 and levels from 1, so row 0 becomes level 1.
    for (int i = 0; i < tables.GetSizeRewardPass(); ++i) {
      items.push_back(
          std::make_shared<PassItemData>(PassItemData{i + 1, tables.GetRoyalPassRewardByLevel(i)}));
    }
  }

  // The items are shared pointers, so a cell that converts a reward changes the ladder's own item.
  std::vector<PassItem> items;
};

}  // namespace

void RoyalPassController::DisplayRedNotification() {
  redNotification->SetVisible(PassProgress::Saved().HasUnclaimedReward());
}

void SRoyalPassState::OnCreated() {
  // Added before OnFirstFrame supplies the data, so that cells made for it get their claim
  // handler.
  scrollView->onCellCreated.Add(this, &SRoyalPassState::OnEveryTalentCellCreated);
  // An ad can be watched from the top bar while the window is open.
  Events().OnUpdateCollectible.Add(this, &SRoyalPassState::UpdateProgress);
}

void SRoyalPassState::OnEveryTalentCellCreated(ListCell& cell) {
  // The cast to a reference throws std::bad_cast for a cell of another class.
  dynamic_cast<SPassCell&>(cell).OnRewardClaimed.Add(this, &SRoyalPassState::OnRewardClaim);
}

void SRoyalPassState::OnFirstFrame() {
  scrollView->UpdateData(App().Shared<PassLadder>().items);
  scrollView->SetScroll(0);
  UpdateProgress();
}

void SRoyalPassState::UpdateProgress() {
  UpdateBackgroundSize();
  scrollView->Refresh();
}

void SRoyalPassState::UpdateBackgroundSize() {
  // The list counts from 0, so level 3 is at index 2. CurrentLevel() stops at the last level,
  // which keeps the bar within the list.
  backgroundProgress->SetHeight(scrollView->CentreOf(float(PassProgress::Saved().CurrentLevel() - 1)));
}

void SRoyalPassState::OnRewardClaim(const Reward& reward) {
  // Only gems are tracked; the grant below covers whatever the reward holds.
  if (const auto gems = BehaviourUtility::GetCollectible(reward.collectibles, CollectibleType::Gem)) {
    shop::Tracker().TrackDiamondReceive(TrackingDefinition::ACHIEVEMENT_SOURCE, gems->amount);
  }
  shop::Grant(*rewardDisplayer, reward.ToDisplayableRewards());
}

void SRoyalPassUI::OnCreated() {
  constexpr float kPlaneDistance = 8;
  canvas->planeDistance = kPlaneDistance;
  // Drawn once by hand, as the event brings only later changes.
  DisplayLevel();
  Events().OnUpdateCollectible.Add(this, &SRoyalPassUI::DisplayLevel);
  Events().OnGameStartTopviewDisplayed(true);
  GameInstance().currentPopupDisplay = Object();
}

void SRoyalPassUI::OnDestroyed() {
  // The game instance can be gone before the window is, and then nobody is told.
  if (SGameInstance::Find()) Events().OnGameStartTopviewDisplayed(false);
}

// With 7 ads watched and 5 to a level, this shows level 2, a slider at 2 of 5 and "2/5".
void SRoyalPassUI::DisplayLevel() {
  const PassProgress progress = PassProgress::Saved();
  levelText->SetText(std::to_string(progress.reachedLevel));
  levelSlider->SetMaxValue(float(progress.adsPerLevel));
  levelSlider->SetValue(float(progress.ads));
  processLevel->SetText(fmt::format("{}/{}", progress.ads, progress.adsPerLevel));
}

}  // namespace quarnix
