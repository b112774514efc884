#pragma once

#include <vector>

#include "core/BehaviourCore.h"
#include "data/config/ProgressionTypes.h"

namespace quarnix {

class Image;

/// Sets a badge condition in the save and refreshes the dots that show it. The caller asks for the save.
void SetRedDot(ConditionType condition, bool isSet);

/// Shows a red dot while any of its conditions is set.
class SRedNotifier : public BehaviourCore {
 public:
  Ref<Image> targetImage;
  std::vector<ConditionType> conditions;

  virtual void CheckConditions();

 protected:
  void OnCreated() override;
  void OnFirstFrame() override { CheckConditions(); }
  virtual void RedNotificationEvent(ConditionType condition);
};

/// The dot of a bottom tab, which is left alone while the tab is locked.
class SNavButtonRedNotifier : public SRedNotifier {
 public:
  FunctionType functionType{};

  void CheckConditions() override;
};

}  // namespace quarnix
