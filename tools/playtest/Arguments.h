#pragma once

#include <string_view>

#include "engine/ports/Clock.h"

namespace quarnix {

/// What is left of a script's line, taken apart from either end. Asking for what is not there throws
/// FatalError.
class Arguments {
 public:
  explicit Arguments(std::string_view line);

  bool IsEmpty() const { return rest_.empty(); }
  std::string_view Word();
  std::string_view LastWord();
  std::string_view Rest();

 private:
  std::string_view rest_;
};

double ParseNumber(std::string_view word);
int ParseInteger(std::string_view word);
/// Either a date and time, "2027-03-01T09:00:00", or a step from `now`: "+90m", "-2d" (s, m, h, d).
LocalTime ParseClock(std::string_view word, LocalTime now);

}  // namespace quarnix
