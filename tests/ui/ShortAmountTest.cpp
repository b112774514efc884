/*
 * Checks the shortened text of amounts from thousands to billions.
 */
#include "ui/ShortAmount.h"

#include <gtest/gtest.h>

namespace quarnix {

// Digits are cut, not rounded: 1'239'999 gives 1.23, and 45'090'000 gives 45.0, whose trailing
// zero is dropped.
TEST(ShortAmount, KeepsThreeDigitsOfAMillionAndMoreAndNeverRoundsUp) {
  const std::pair<int, const char*> cases[] = {{9'999, "9999"},        {1'000'000, "1 M"},
                                               {1'239'999, "1.23 M"},  {45'090'000, "45 M"},
                                               {999'999'999, "999 M"}, {2'147'483'647, "2.14 B"}};
  for (const auto& [amount, text] : cases) EXPECT_EQ(ShortAmount(amount), text);
}

}  // namespace quarnix
