#pragma once

#include "core/BehaviourCore.h"
#include "data/config/ProgressionTypes.h"

namespace quarnix {

/// Keeps a button off the home screen until its function is open. It looks once, when it is created.
class SLockButton : public BehaviourCore {
 public:
  FunctionType type{};
  Event<> OnAppearanceChange, OnFunctionNotAvailable, OnFunctionAvailable;

 protected:
  void OnCreated() override;
  /// Shows or hides the button, and raises the events.
  void SetAvailable(bool isAvailable);
};

}  // namespace quarnix
