/*
 * Converts instants to seconds and back, formats times and balances, and combines texts with a
 * key. The instant conversions differ only in their origin and share `After` for the way back,
 * which limits the distance. `XOROperator` decodes both texts to UTF-16, combines them unit by
 * unit and encodes the result again, so its result depends on `ToUtf16` and `ToUtf8` being each
 * other's inverse, even for units that form no valid character.
 */
#include "core/Utils.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <cmath>

#include "core/Constant.h"

namespace quarnix {
namespace {

namespace chrono = std::chrono;
using Seconds = chrono::duration<double>;

constexpr LocalTime kStampOrigin = chrono::local_days{chrono::year{2000} / 1 / 1};

LocalTime After(LocalTime origin, double seconds) {
  // A thousand years either way: an edited save must not overflow the clock's count.
  constexpr double kFurthest = Seconds(chrono::years{1000}).count();
  return origin + chrono::round<LocalTime::duration>(Seconds(std::clamp(seconds, -kFurthest, kFurthest)));
}

constexpr char32_t kFirstPaired = 0x10000;
constexpr char16_t kHighSurrogate = 0xD800;
constexpr char16_t kLowSurrogate = 0xDC00;
constexpr char16_t kSurrogateBits = 0x3FF;
constexpr char16_t kReplacement = 0xFFFD;

// Dropping the low ten bits leaves the mark of the half: 0xD83D gives 0xD800, a high surrogate.
bool IsSurrogate(char16_t unit, char16_t half) { return (unit & ~kSurrogateBits) == half; }

std::u16string ToUtf16(std::string_view text) {
  std::u16string units;
  units.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    // The leading one bits give the sequence length: 0 for ASCII, 2 to 4 for a longer character,
    // and 1 for a continuation byte that has no lead.
    const int length = std::countl_one(lead);
    char32_t point = lead & (0x7F >> length);
    int read = 1;
    // Stops before a byte that does not continue the character, so that byte is read as the start
    // of the next one.
    for (; read < length && i < text.size() && (text[i] & 0xC0) == 0x80; ++read) {
      point = point << 6 | (text[i++] & 0x3F);
    }
    // A stray, overlong-lead or cut-off sequence becomes a single replacement character, so the
    // original bytes are lost.
    if (length == 1 || length > 4 || read < length) point = kReplacement;
    if (point >= kFirstPaired) {
      // U+1F600 less 0x10000 is 0xF600; its upper bits, 0x3D, make 0xD83D, and the lower ten,
      // 0x200, make 0xDE00.
      units += static_cast<char16_t>(kHighSurrogate | ((point - kFirstPaired) >> 10 & kSurrogateBits));
      point = kLowSurrogate | (point & kSurrogateBits);
    }
    units += static_cast<char16_t>(point);
  }
  return units;
}

std::string ToUtf8(std::u16string_view units) {
  std::string text;
  text.reserve(units.size());
  for (std::size_t i = 0; i < units.size(); ++i) {
    char32_t point = units[i];
    if (point < 0x80) {
      text += static_cast<char>(point);
      continue;
    }
    // A surrogate without its partner falls through and is written as three bytes, which `ToUtf16`
    // reads back as the same unit.
    if (IsSurrogate(units[i], kHighSurrogate) && i + 1 < units.size() &&
        IsSurrogate(units[i + 1], kLowSurrogate)) {
      point = kFirstPaired + ((point & kSurrogateBits) << 10 | (units[++i] & kSurrogateBits));
    }
    const int followers = point < 0x800 ? 1 : point < kFirstPaired ? 2 : 3;
    // The shift puts the length mark in the low byte: 0xC0, 0xE0 or 0xF0 for one, two or three
    // followers. U+00E9 thus becomes 0xC3 0xA9.
    text += static_cast<char>(0xFF80 >> followers | point >> 6 * followers);
    for (int left = followers - 1; left >= 0; --left)
      text += static_cast<char>(0x80 | (point >> 6 * left & 0x3F));
  }
  return text;
}

}  // namespace

int Utils::GetMinutes(float totalSeconds) { return static_cast<int>(std::fmod(totalSeconds / 60, 60)); }

int Utils::DayOfYear(LocalTime time) {
  const auto today = chrono::floor<chrono::days>(time);
  const chrono::local_days newYear{chrono::year_month_day{today}.year() / 1 / 1};
  return static_cast<int>((today - newYear).count()) + 1;
}

double Utils::ConvertToUnixTime(LocalTime time) { return Seconds(time - kStampOrigin).count(); }
// Takes the UTC reading as if it were a local one, without applying a time zone.
double Utils::ConvertToUnixTime(UtcTime time) {
  return ConvertToUnixTime(LocalTime{time.time_since_epoch()});
}
LocalTime Utils::ConvertFromUnixTime(double timeStamp) { return After(kStampOrigin, timeStamp); }

double Utils::ConvertToOriginalTime(LocalTime time) { return Seconds(time - Constant::originalTime).count(); }
LocalTime Utils::ConvertFromOriginalTime(double seconds) { return After(Constant::originalTime, seconds); }

std::string Utils::FormatTimeMinute(int timeMinute) {
  return fmt::format("{}:{:02}", timeMinute / 60, timeMinute % 60);
}

std::string Utils::FormatTimeSecond(int timeSecond) {
  const int hours = timeSecond / 3600;
  const std::string withinHour = fmt::format("{:02}:{:02}", timeSecond / 60 % 60, timeSecond % 60);
  return hours == 0 ? withinHour : fmt::format("{}:{}", hours, withinHour);
}

// Negative spans count as zero and fractions are dropped, so 59.9 seconds give "00:59". Hours do
// not wrap into days.
std::string Utils::FormatTimeTotalHour(Seconds span) {
  const chrono::hh_mm_ss time{chrono::floor<chrono::seconds>(std::max(span, Seconds::zero()))};
  const std::string withinHour = fmt::format("{:02}:{:02}", time.minutes().count(), time.seconds().count());
  return time.hours().count() == 0 ? withinHour : fmt::format("{:02}:{}", time.hours().count(), withinHour);
}

std::string Utils::XOROperator(std::string_view input, std::string_view key) {
  std::u16string units = ToUtf16(input);
  const std::u16string keyUnits = ToUtf16(key);
  // An empty key combines nothing, and the check also keeps the remainder below from dividing by
  // zero.
  if (!keyUnits.empty()) {
    for (std::size_t i = 0; i < units.size(); ++i) units[i] ^= keyUnits[i % keyUnits.size()];
  }
  return ToUtf8(units);
}

std::string NumberFormater::Format(int number) {
  // By power of a thousand.
  constexpr std::string_view kTextFormat[] = {" ", " K", " M", " B"};
  // Negative balances show as "0". Thousands are cut to whole numbers, so 12,345 gives "12 K",
  // while millions and billions keep their decimals.
  if (number < 10'000) return std::to_string(std::max(number, 0));
  if (number < 1'000'000) return fmt::format("{}{}", number / 1'000, kTextFormat[1]);
  if (number < 1'000'000'000) return fmt::format("{}{}", number / 1e6, kTextFormat[2]);
  return fmt::format("{}{}", number / 1e9, kTextFormat[3]);
}

}  // namespace quarnix
