#pragma once

#include <string_view>

namespace quarnix {

/// Is handed the remaining time once a second by a controller that owns a countdown.
class ICountdownDisplayer {
 public:
  virtual void DisplayTime(std::string_view remainingTime) = 0;

 protected:
  ~ICountdownDisplayer() = default;
};

}  // namespace quarnix
