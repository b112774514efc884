#pragma once

#include "engine/scene/Template.h"
#include "progression/locks/SLockButton.h"
#include "shop/SProductPopup.h"
#include "ui/ICountdownDisplayer.h"

namespace quarnix {

class Label;
class SBlueprintTooltip;
class SCollectibleItem;
class SProductButton;
class StateMachine;

/// Shows the live offer's time on the home screen, and grows restless towards its end.
class SLimitedTimeOfferButton : public BehaviourCore, public ICountdownDisplayer {
 public:
  /// One of its states is named "AlmostEnd".
  Ref<StateMachine> animationMachine;
  Ref<Label> countdownText;

  void DisplayTime(std::string_view remainingTime) override;

 private:
  void OnCreated() override;
  void CheckAndDisplayAnimation();
};

/// Keeps the offer's button on the home screen for as long as an offer is live.
class SLimitedOfferLockButton : public SLockButton {
 private:
  void OnCreated() override;
  void UpdateButtonState();
};

/// Shows an offer's pack and its time, and grants the pack.
class SLimitedTimeOfferPopup : public SProductPopup, public ICountdownDisplayer {
 public:
  Event<> OnOfferPurchased;
  /// With the product's id, for the looks that go with it.
  Event<std::string_view> onOfferPackSet;

  Ref<SProductButton> productButton;
  Template<SCollectibleItem> collectibleItemPrefab;
  Ref<SceneObject> itemContainer;
  Ref<Label> countdownText;
  /// Explains the random items.
  Ref<SBlueprintTooltip> tooltip;

  void SetOfferPack(std::string_view productId);
  /// Grants the pack, unless it is not on offer any more.
  void PurchaseProduct(std::string_view productId);
  /// The pack is not on offer any more, so the popup goes.
  void OnOfferTimeUp();
  void DisplayTime(std::string_view remainingTime) override;
  void DestroyWithAnimation() override;
  /// A tap anywhere on the popup.
  void OnPointerClick();

 private:
  void OnCreated() override;
  void ExplainOnTap(SceneObject& tile);
};

}  // namespace quarnix
