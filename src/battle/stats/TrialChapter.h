#pragma once

namespace quarnix {

/// How a trial hardens its chapter. All zero is an ordinary run.
class TrialChapter {
 public:
  int speedPercent = 0;
  int healthPercent = 0;
  int damagePercent = 0;
  /// Lowers the aliens' experience.
  int expPercent = 0;
  int viewPercent = 0;
  /// Anything but 0 makes bosses come in pairs.
  int doubleBoss = 0;
};

}  // namespace quarnix
