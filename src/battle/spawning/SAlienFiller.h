#pragma once

#include <vector>

#include "core/BehaviourCore.h"

namespace quarnix {

/// Asks for more aliens whenever the field has thinned to the minimum of the current minute.
class SAlienFiller : public BehaviourCore {
 public:
  /// With the minimum.
  Event<int> OnNumberOfActiveAliensBelowThresold;

  /// A minute without an entry keeps the minimum that there is.
  void UpdateMinimumNumber(int minutes);

 private:
  void OnCreated() override;
  void OnFrame() override;

  /// Pairs of a minute and its minimum.
  std::vector<std::vector<int>> numberOfAliensByMinutes_;
  int currentMinimumNumber_ = 0;
  /// The game time of the next look at the field.
  double timeValue_ = 0;
};

}  // namespace quarnix
