/*
 * Wraps a parsed JSON document in small values that share ownership of it, and writes single
 * values back as JSON text. Readers check the kind of a node before they touch it and throw a
 * `DataError` with an empty field, which callers extend with `Under` or `At` as the fault passes
 * up.
 */
#include "data/json/JsonValue.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "data/json/DataError.h"
#include "engine/storage/JsonText.h"

namespace quarnix {
namespace {

void Expect(bool holds, const char* problem) {
  if (!holds) throw DataError("", problem);
}

/// The shortest digits that read back as the same number.
template <class Number>
void WriteNumber(std::string& out, Number value) {
  // The longest outputs are 20 characters for a 64-bit integer and 24 for a double, so the result
  // needs no check for a full buffer.
  char digits[32];
  out.append(digits, std::to_chars(std::begin(digits), std::end(digits), value).ptr);
}

/// JSON has no infinity or NaN, and one in a save would make all of it unreadable.
template <class Real>
Real Finite(Real value) {
  return std::isfinite(value) ? value : 0;
}

}  // namespace

JsonValue JsonValue::ParseLeniently(std::string_view text,
                                    const std::function<void(std::string_view mend)>& tell) {
  try {
    // Strict parsing comes first, so valid text is never altered and `tell` is not called for it.
    // If the mended text fails too, that second error reaches the caller.
    return Parse(text);
  } catch (const DataError&) {
    return Parse(MendedJsonText(text, tell));
  }
}

JsonValue JsonValue::Parse(std::string_view text) {
  try {
    return JsonValue(std::make_shared<const nlohmann::json>(nlohmann::json::parse(text)));
  } catch (const nlohmann::json::exception& error) {
    throw DataError("", error.what());
  }
}

bool JsonValue::IsNull() const { return node_->is_null(); }
bool JsonValue::IsList() const { return node_->is_array(); }
bool JsonValue::IsRecord() const { return node_->is_object(); }
bool JsonValue::IsNumber() const { return node_->is_number(); }

bool JsonValue::AsBool() const {
  Expect(node_->is_boolean(), "is not true or false");
  return node_->get<bool>();
}

int JsonValue::AsInt() const {
  // Going through double accepts 3.0 and 1e3 as integers and refuses 2.5. Each int fits a double
  // exactly. The range check must precede the cast, which is undefined for a value that doesn't
  // fit.
  const double value = AsDouble();
  Expect(value == std::trunc(value), "is not an integer");
  Expect(value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max(),
         "is too large");
  return static_cast<int>(value);
}

std::int64_t JsonValue::AsInt64() const {
  // Doesn't go through double, which is exact only up to 2^53. So 5.0 is refused here, though
  // `AsInt` takes it.
  Expect(node_->is_number_integer(), "is not an integer");
  return node_->get<std::int64_t>();
}

float JsonValue::AsFloat() const {
  // Halfway between the largest float and the next power of two, where a number starts to round to infinity.
  // The largest float is written as the shortest digits that read back as it, which are a little larger.
  constexpr double kFirstTooLarge = 0x1.ffffffp127;
  const double value = AsDouble();
  // Must be a strict comparison, because the halfway value itself rounds to infinity.
  Expect(std::abs(value) < kFirstTooLarge, "is too large");
  return static_cast<float>(value);
}

double JsonValue::AsDouble() const {
  Expect(node_->is_number(), "is not a number");
  return node_->get<double>();
}

// The reference points into the document and is good only while some `JsonValue` of it lives.
const std::string& JsonValue::AsText() const {
  Expect(node_->is_string(), "is not a text");
  return node_->get_ref<const std::string&>();
}

std::size_t JsonValue::Length() const {
  Expect(node_->is_array(), "is not a list");
  return node_->size();
}

JsonValue JsonValue::Entry(std::size_t index) const {
  Expect(index < Length(), "is too short");
  // Points at the child but shares ownership of the whole document, so an entry may outlive the
  // value it came from.
  return JsonValue({node_, &(*node_)[index]});
}

std::optional<JsonValue> JsonValue::Member(std::string_view key) const {
  Expect(node_->is_object(), "is not a record");
  const auto found = node_->find(key);
  // An absent key gives no value, while a key holding null gives a value whose `IsNull` is true.
  if (found == node_->end()) return std::nullopt;
  return JsonValue({node_, &*found});
}

std::vector<std::string> JsonValue::Keys() const {
  Expect(node_->is_object(), "is not a record");
  std::vector<std::string> keys;
  // The library keeps members sorted by key, so this is not the order of the text.
  for (const auto& member : node_->items()) keys.push_back(member.key());
  return keys;
}

void WriteJson(std::string& out, bool value) { out += value ? "true" : "false"; }
void WriteJson(std::string& out, int value) { WriteNumber(out, value); }
void WriteJson(std::string& out, std::int64_t value) { WriteNumber(out, value); }
// Kept apart from double so that 0.1f is written as 0.1 and not as 0.10000000149011612.
void WriteJson(std::string& out, float value) { WriteNumber(out, Finite(value)); }
void WriteJson(std::string& out, double value) { WriteNumber(out, Finite(value)); }

void WriteJson(std::string& out, const std::string& value) {
  constexpr bool kAsciiOnly = true;
  // Escapes all that is not ASCII, and puts the replacement character for invalid UTF-8, where the
  // default would throw.
  out += nlohmann::json(value).dump(-1, ' ', kAsciiOnly, nlohmann::json::error_handler_t::replace);
}

}  // namespace quarnix
