#pragma once

#include "engine/math/Math.h"
#include "engine/ports/Clock.h"

namespace quarnix {

struct Constant {
  /// Where idle pooled objects wait.
  static constexpr Vec3 hidenPosition{0, -10, 0};
  /// The instant from which the shop and the offers count their stored times.
  static constexpr LocalTime originalTime{std::chrono::local_days{std::chrono::year{2022} / 1 / 1}};
  static constexpr int ENEGY_CAPACITY = 30;
};

/// Switches of the build.
struct GameSetting {
  /// Whether remote configuration is applied.
  static constexpr bool fetchDataFromFirebase = true;
  static constexpr bool enableAds = true;
};

}  // namespace quarnix
