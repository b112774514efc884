#pragma once

namespace quarnix {

/// How a trial hardens its chapter. All zero is an ordinary run.
class TrialChapter {
 public:
  static constexpr int kLevels = 3;

  /// The modifiers of level 1, 2 or 3.
  static constexpr TrialChapter OfLevel(int level) {
    if (level == 1) return {30};
    return level == 2 ? TrialChapter{30, 50, 50, 50} : TrialChapter{30, 50, 50, 50, 50, 1};
  }
  /// Trials open in the order of this number, which counts from 1.
  static constexpr int IndexOf(int chapter, int level) { return kLevels * (chapter - 1) + level; }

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
