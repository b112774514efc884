#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quarnix {

/// A value within a parsed JSON text. Asking it for something that it is not throws a `DataError`.
class JsonValue {
 public:
  static JsonValue Parse(std::string_view text);
  /// Parses as Parse does, but a number too large for a double takes the largest of its sign, and a text that
  /// is no Unicode, such as half of a surrogate pair, stands as an empty list, so that a read of it fails on
  /// its own. `tell` hears of each.
  static JsonValue ParseLeniently(std::string_view text,
                                  const std::function<void(std::string_view mend)>& tell);

  bool IsNull() const;
  bool IsList() const;
  bool IsRecord() const;
  bool IsNumber() const;
  bool AsBool() const;
  int AsInt() const;
  std::int64_t AsInt64() const;
  float AsFloat() const;
  double AsDouble() const;
  const std::string& AsText() const;

  std::size_t Length() const;
  JsonValue Entry(std::size_t index) const;
  std::optional<JsonValue> Member(std::string_view key) const;
  /// Those of a record, in order.
  std::vector<std::string> Keys() const;

 private:
  explicit JsonValue(std::shared_ptr<const nlohmann::json> node) : node_(std::move(node)) {}

  /// Shares the ownership of the whole document.
  std::shared_ptr<const nlohmann::json> node_;
};

/// Each appends the value as compact JSON.
void WriteJson(std::string& out, bool value);
void WriteJson(std::string& out, int value);
void WriteJson(std::string& out, std::int64_t value);
void WriteJson(std::string& out, float value);
void WriteJson(std::string& out, double value);
void WriteJson(std::string& out, const std::string& value);

}  // namespace quarnix
