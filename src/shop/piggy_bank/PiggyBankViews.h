#pragma once

#include <string>
#include <vector>

#include "progression/locks/SLockButton.h"
#include "shop/SProductPopup.h"

namespace quarnix {

class Label;
class RigView;
class Slider;
class StateMachine;

/// Shows on the home screen what the piggy bank holds, or that it is full or on sale.
class SPiggyBankButton : public BehaviourCore {
 public:
  /// One of its states is named "Full".
  Ref<StateMachine> animationMachine;
  Ref<SceneObject> accumulateProgress, sticker;
  Ref<Label> text, currentAccumulatedGem;

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnFirstFrame() override { ChangeButtonAnimationIfPossible(); }

  void DisplayTextIfPossible();
  void UpdateProgress();
  void ChangeButtonAnimationIfPossible();
  void StartCountUpAnimation(int from, int to);
  void OnTextChange(int value);
};

/// Also keeps the piggy bank's button away for a while after the bank was broken.
class SPiggyBankLockButton : public SLockButton {
 private:
  void OnCreated() override;
};

/// Shows the piggy bank, and breaks it.
class SPiggyBankPopup : public SProductPopup {
 public:
  Ref<Slider> progress;
  Ref<Label> minValue, maxValue, currentGems, currentSaleGemDisplay;
  Ref<SceneObject> piggyBankMenu, piggyBankSaleMenu;
  /// Each has a state for every size, which holds the button that breaks it.
  Ref<StateMachine> buttonStateMachine, saleButtonStateMachine;

  void PurchaseProduct(std::string_view productId);

 private:
  void OnCreated() override;
};

/// Plays a figure's clips four seconds apart, each over those before it. The last one loops.
class SPiggyBankAnimationController : public BehaviourCore {
 public:
  Event<> OnAnimationEnd;

  Ref<RigView> figure;
  std::vector<std::string> animationNames;
  /// When negative, the event never comes.
  float delayToInvokeEvent = 0;

 private:
  void OnCreated() override;
  void OnFirstFrame() override;
};

}  // namespace quarnix
