#pragma once

#include "shop/royal_pass/SPassCell.h"
#include "ui/SGameUI.h"

namespace quarnix {

class Canvas;
class SRewardDisplayer;
class Slider;

using SPassScrollView = ItemList<PassItem>;

/// Keeps a red dot on the pass's button while there is a reward to claim.
class RoyalPassController : public BehaviourCore {
 public:
  Ref<Widget> redNotification;

 private:
  void OnFrame() override { DisplayRedNotification(); }
  void DisplayRedNotification();
};

/// The list of the pass's levels. It grants what is claimed there.
class SRoyalPassState : public BehaviourCore {
 public:
  Ref<SPassScrollView> scrollView;
  /// Reaches from the top of the list down to the current level.
  Ref<Widget> backgroundProgress;
  Ref<SRewardDisplayer> rewardDisplayer;

 private:
  void OnCreated() override;
  void OnFirstFrame() override;
  void OnEveryTalentCellCreated(ListCell& cell);
  void UpdateProgress();
  void UpdateBackgroundSize();
  void OnRewardClaim(const Reward& reward);
};

/// The pass's window. The home screen's top bar stays over it.
class SRoyalPassUI : public SGameUI {
 public:
  Ref<Canvas> canvas;
  Ref<Slider> levelSlider;
  Ref<Label> processLevel, levelText;

 private:
  void OnCreated() override;
  void OnDestroyed() override;
  void DisplayLevel();
};

}  // namespace quarnix
