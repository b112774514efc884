#pragma once

#include "core/ClassInstanceCore.h"

namespace quarnix {

/// Turns the saved account experience into account levels.
class UserLevelUpHandler : public ClassInstanceCore {
 public:
  /// True when levels wait to be announced, those of earlier calls included. The caller asks for the save.
  bool UpdateUserLevel();

 private:
  static void UpdateAchievementLevel();
};

}  // namespace quarnix
