/*
 * Pins the exact results of the text, time, scrambling and chance helpers, mostly at the values
 * where their behaviour changes. The plain tests use fixed input, while those of ChanceTest draw
 * at random and so compare counts within a tolerance or check a property over many rounds.
 */
#include "core/Utils.h"

#include <numeric>

#include "core/BehaviourUtility.h"
#include "support/EngineTest.h"

namespace quarnix {
namespace {

using namespace std::chrono;

TEST(UtilsTest, BalancesAreShortened) {
  // Below 10'000 a number is shown whole, and a negative one as 0. Thousands are cut, not rounded,
  // while millions keep their fraction.
  const std::pair<int, std::string> cases[] = {{-5, "0"},
                                               {9999, "9999"},
                                               {10'000, "10 K"},
                                               {999'999, "999 K"},
                                               {1'000'000, "1 M"},
                                               {1'234'567, "1.234567 M"},
                                               {2'000'000'000, "2 B"}};
  for (const auto& [number, text] : cases) EXPECT_EQ(NumberFormater::Format(number), text);
}

TEST(UtilsTest, ClockTextsShowHoursOnlyWhenThereAreAny) {
  EXPECT_EQ(Utils::FormatTimeMinute(125), "2:05");
  EXPECT_EQ(Utils::FormatTimeSecond(3599), "59:59");
  EXPECT_EQ(Utils::FormatTimeSecond(3661), "1:01:01");
  // Fractions of a second are cut, so 3.9 s shows as 03. Hours are padded and run past 23 instead
  // of turning into days.
  EXPECT_EQ(Utils::FormatTimeTotalHour(45min + 3.9s), "45:03");
  EXPECT_EQ(Utils::FormatTimeTotalHour(1h + 45min), "01:45:00");
  EXPECT_EQ(Utils::FormatTimeTotalHour(24h + 10min), "24:10:00");
  EXPECT_EQ(Utils::FormatTimeTotalHour(-1s), "00:00");
  // 3725 s are 1 h 2 min 5 s, and only the minutes within the hour count.
  EXPECT_EQ(Utils::GetMinutes(3725), 2);
}

TEST(UtilsTest, InstantsCountFromTheirOrigins) {
  // One day and half a second into 2022, where this count begins: 86'400 + 0.5.
  const LocalTime time = local_days{2022y / 1 / 2} + 500ms;
  EXPECT_EQ(Utils::ConvertToOriginalTime(time), 86'400.5);
  EXPECT_EQ(Utils::ConvertFromOriginalTime(86'400.5), time);
  // This count begins with the year 2000 in UTC, so one hour into it gives 3600.
  EXPECT_EQ(Utils::ConvertToUnixTime(UtcTime{sys_days{2000y / 1 / 1} + 1h}), 3600);
  EXPECT_EQ(Utils::DayOfYear(local_days{2028y / 12 / 31} + 23h), 366);
  EXPECT_EQ(Utils::DayOfYear(local_days{2029y / 1 / 1}), 1);
}

TEST(UtilsTest, ScramblingWorksOnSixteenBitUnits) {
  // The key repeats: a with a gives 0, b with a space gives B, c with a again gives 2. The length
  // is spelled out because the text begins with a zero byte, where a plain literal would end.
  EXPECT_EQ(Utils::XOROperator("abc", "a "), std::string("\0B\2", 3));
  // The rocket takes two units, so the letter after it meets the key's fourth.
  EXPECT_EQ(Utils::XOROperator("é🚀a", std::string("\1\0\1 ", 4)), "è🚁A");
  for (const char* key : {"thirteen-long", "ключ🔑"}) {
    EXPECT_EQ(Utils::XOROperator(Utils::XOROperator("{Zoë 星 🚀}", key), key), "{Zoë 星 🚀}");
  }
}

TEST(UtilsTest, NumberListsHoldIntegersOnly) {
  EXPECT_EQ(BehaviourUtility::ResolveData("1 -2 +30"), (std::vector{1, -2, 30}));
  EXPECT_TRUE(BehaviourUtility::ResolveData("").empty());
  // Exactly one space separates, and none may trail. The last value does not fit an int and must
  // be refused like the rest.
  for (const char* bad : {"1  2", "1 ", "1.5", "x", "+-1", "3000000000"}) {
    EXPECT_THROW(BehaviourUtility::ResolveData(bad), std::invalid_argument) << bad;
  }
}

class ChanceTest : public EngineTest {};

TEST_F(ChanceTest, RatesArePercentages) {
  const auto hits = [](auto rate) {
    int count = 0;
    for (int i = 0; i < 10'000; ++i) count += BehaviourUtility::GetTrueByRate(rate);
    return count;
  };
  EXPECT_EQ(hits(0), 0);
  // At 0.05 percent about five of the 10'000 draws would hit, yet so small a rate counts as none.
  EXPECT_EQ(hits(0.05f), 0);
  EXPECT_EQ(hits(100), 10'000);
  EXPECT_NEAR(hits(1), 100, 40);
  EXPECT_NEAR(hits(30.0f), 3000, 200);
}

TEST_F(ChanceTest, AShuffleLeavesNothingInItsPlace) {
  for (int round = 0; round < 100; ++round) {
    // Lengths run from 2 to 6, as a lone element could not move. Values equal their indices, so
    // one left in place shows as list[i] == i.
    std::vector<int> list(2 + round % 5);
    std::iota(list.begin(), list.end(), 0);
    BehaviourUtility::Shuffle(list);
    for (int i = 0; i < std::ssize(list); ++i) ASSERT_NE(list[i], i);
  }
}

}  // namespace
}  // namespace quarnix
