#pragma once

#include <string>

namespace quarnix {

struct AttributionConfig {
  std::string appToken;
  /// "test" or "production".
  std::string environment;
  bool verboseLog = false;
  bool opensDeferredDeepLinks = false;
};

/// Finds out which campaign brought the player to the game.
class Attribution {
 public:
  virtual ~Attribution() = default;

  virtual void Start(const AttributionConfig& config) = 0;
};

}  // namespace quarnix
