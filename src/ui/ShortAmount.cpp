/*
 * Shortens amounts from a million up to three leading digits.
 */
#include "ui/ShortAmount.h"

#include "core/Utils.h"

namespace quarnix {

std::string ShortAmount(int amount) {
  constexpr int kMillion = 1'000'000, kFourDigits = 1'000;
  if (amount < kMillion) return NumberFormater::Format(amount);
  // For 1,234,567 the step grows to 10,000, and integer division leaves 123, hence 1,230,000.
  int step = 1;
  while (amount / step >= kFourDigits) step *= 10;
  return NumberFormater::Format(amount / step * step);
}

}  // namespace quarnix
