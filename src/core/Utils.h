#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "engine/ports/Clock.h"

/// Stored instants, clock texts and the save's scrambler.
namespace quarnix::Utils {

/// The minutes within the hour.
int GetMinutes(float totalSeconds);

/// From 1 to 366.
int DayOfYear(LocalTime time);

/// What a moment that was never stored stands for: longer ago than any wait.
inline constexpr LocalTime kNever{std::chrono::local_days{std::chrono::year{1000} / 1 / 1}};

/// Seconds since 2000-01-01, as the same clock shows both dates.
double ConvertToUnixTime(LocalTime time);
double ConvertToUnixTime(UtcTime time);
LocalTime ConvertFromUnixTime(double timeStamp);

/// Seconds since `Constant::originalTime`, from which the shop, the offers and the offline earnings count.
double ConvertToOriginalTime(LocalTime time);
LocalTime ConvertFromOriginalTime(double seconds);

/// "2:05" for 125 minutes.
std::string FormatTimeMinute(int timeMinute);
/// "05:07", and from an hour on "1:01:01".
std::string FormatTimeSecond(int timeSecond);
/// "45:03", and from an hour on "01:45:00" or "26:05:09".
std::string FormatTimeTotalHour(std::chrono::duration<double> span);

/// Combines each UTF-16 unit of a UTF-8 text with the key's, which repeats. Doing it again restores the text.
std::string XOROperator(std::string_view input, std::string_view key);

}  // namespace quarnix::Utils

namespace quarnix::NumberFormater {

/// A balance in short: "9999", "10 K", "1.234567 M".
std::string Format(int number);

}  // namespace quarnix::NumberFormater
