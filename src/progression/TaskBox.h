#pragma once

#include "core/BehaviourCore.h"
#include "data/config/ProgressionTypes.h"

namespace quarnix {

class Button;
class Label;
class Slider;

/// What the rows of quests and of achievements share: a text, a bar, and a button to claim or to go.
class TaskBox : public BehaviourCore {
 public:
  Ref<Slider> questProgress;
  Ref<Label> description, numberProgress;
  Ref<Button> claimButton, gotoButton;
  LockState lockState = LockState::NotAvailableYet;

  void SetValueSlider(int max, int value);
  virtual void LoadButtonState();
};

}  // namespace quarnix
