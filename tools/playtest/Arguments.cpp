/*
 * Takes a script's line apart word by word and reads words as numbers or times. The arguments are
 * views into the caller's text, which must outlive them and the words taken from them. What is
 * left is kept trimmed at both ends, so it is empty exactly when no word remains.
 */
#include "playtest/Arguments.h"

#include <charconv>
#include <cmath>
#include <ctime>
#include <string>
#include <utility>

#include "engine/Log.h"

namespace quarnix {
namespace {

constexpr std::string_view kBlanks = " \t\r";

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kBlanks);
  return first == text.npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

template <class Number>
Number Parse(std::string_view word, std::string_view kind) {
  // from_chars takes a minus but no plus, so one leading plus is dropped here.
  const std::string_view digits = word.substr(word.starts_with('+'));
  Number number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  // The whole word must be used up, which refuses "12x"; from_chars also reads "inf" and "nan",
  // which the last test refuses.
  if (error != std::errc() || end != digits.data() + digits.size() || !std::isfinite(number)) {
    Fatal("\"{}\" is not {}", word, kind);
  }
  return number;
}

std::chrono::seconds UnitOf(char letter) {
  switch (letter) {
    case 's':
      return std::chrono::seconds(1);
    case 'm':
      return std::chrono::minutes(1);
    case 'h':
      return std::chrono::hours(1);
    case 'd':
      return std::chrono::days(1);
    default:
      Fatal("a step of the clock ends in s, m, h or d");
  }
}

}  // namespace

Arguments::Arguments(std::string_view line) : rest_(Trimmed(line)) {}

std::string_view Arguments::Word() {
  const std::string_view all = Rest();
  // Without a blank the search gives npos, and substr cuts that down to the whole text.
  const std::string_view word = all.substr(0, all.find_first_of(kBlanks));
  rest_ = Trimmed(all.substr(word.size()));
  return word;
}

std::string_view Arguments::LastWord() {
  const std::string_view all = Rest();
  // Without a blank npos + 1 wraps to 0, so the only word is taken whole.
  const std::string_view word = all.substr(all.find_last_of(kBlanks) + 1);
  rest_ = Trimmed(all.substr(0, all.size() - word.size()));
  return word;
}

std::string_view Arguments::Rest() {
  if (IsEmpty()) Fatal("an argument is missing");
  // Empties what is left; Word and LastWord then put back what they did not take. From "a b c",
  // Word leaves "b c" and LastWord then leaves "b".
  return std::exchange(rest_, {});
}

double ParseNumber(std::string_view word) { return Parse<double>(word, "a number"); }

int ParseInteger(std::string_view word) { return Parse<int>(word, "a whole number"); }

LocalTime ParseClock(std::string_view word, LocalTime now) {
  using namespace std::chrono;
  if (word.starts_with('+') || word.starts_with('-')) {
    const seconds unit = UnitOf(word.back());
    // "+90m" is 90 * 60 = 5400 seconds from now, and "-1.5h" is 5400 seconds back.
    return now + round<LocalTime::duration>(ParseNumber(word.substr(0, word.size() - 1)) * unit);
  }

  // strptime needs a terminating zero, which a view does not promise.
  const std::string text(word);
  std::tm fields{};
  const char* end = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%S", &fields);
  const year_month_day date = year(1900 + fields.tm_year) / (fields.tm_mon + 1) / fields.tm_mday;
  // A null end means no match, and a character at the end means trailing text. The date is checked
  // apart because strptime accepts a 31st of February.
  if (!end || *end || !date.ok()) Fatal("\"{}\" is not a time like 2027-03-01T09:00:00 or +90m", word);
  return local_days(date) + hours(fields.tm_hour) + minutes(fields.tm_min) + seconds(fields.tm_sec);
}

}  // namespace quarnix
