#pragma once

#include "engine/widgets/Box.h"
#include "ui/reward/RewardFlight.h"
#include "ui/reward/SCollectibleAppearance.h"

namespace quarnix {

class Button;
struct Reward;

/// The panel on which every grant ends. It lists the rewards, waits for Continue and flies them to the home
/// screen's counters. It only shows them: the caller stores them afterwards, and saves.
class SRewardDisplayer : public SAnimAppearance {
 public:
  /// Holds for one showing.
  DisplayMode displayMode = DisplayMode::RewardSummary;
  /// For the popup that owns the panel to close with it.
  Callback<> ClosePopup;
  Event<> OnClosePopupEvent;

  Ref<SCollectibleEffectController> collectibleEffectController;
  Ref<Image> background;
  Ref<SCollectibleAppearance> collectibleAppearance;
  Ref<Button> continueButton;
  Ref<SAnimAppearance> continueButtonAppearance;

  /// A whole showing from the saved balances, in place of the single steps below.
  void Present(RewardList rewards, DisplayMode mode = DisplayMode::RewardSummary);

  void ResetDisplay();
  void SetRewards(RewardList rewards, int currentCoin, int currentGem);
  void SetRewards(const Reward& reward, int currentCoin, int currentGem);
  void CacheCurrentCollectible() { cached_ = CounterValues::Saved(); }
  void SetCurrentUserExpData(int currentExp, int currentLevel);
  void SetRewardAlignment(Anchor alignment);
  void SetStartCorner(Anchor corner);

  void Display() override;
  void Hide() override;
  void StartClaimRewardAnimation();
  void StartClaimRewardAnimationFromCenter();

 private:
  void OnCreated() override;
  void OnDisabled() override;
  void OnOpenAnimationEnd() override { collectibleAppearance->Display(); }

  void AddItemToEffectList(SCollectibleItem& item) { displayedItems_.push_back(item); }
  void DisplayContinueButton() { continueButtonAppearance->Display(); }
  void LiftTargetTabs();
  void DropTargets();
  void HideOnceLanded();

  RewardList rewardList_;
  std::vector<Ref<SCollectibleItem>> displayedItems_;
  CounterValues cached_;
  RoutineHandle hiding_;
  /// Whether anything is flying.
  bool wait_ = false;
  /// The bars and tabs are lifted above the panel.
  bool liftsTargets_ = false;
};

}  // namespace quarnix
