#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quarnix {

class DataFolder;

/// Small named numbers that outlast the process. A key holds either an integer or a float, and reading it as
/// the other kind gives the fallback.
class Preferences {
 public:
  /// A damaged file is logged and counts as empty.
  explicit Preferences(DataFolder& folder);

  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  void SetInt(std::string_view key, int value) { Set(key, value); }
  void SetFloat(std::string_view key, float value) { Set(key, value); }

  /// A flag is the integer 1 or 0, and only 1 reads as true.
  bool GetFlag(std::string_view key, bool fallback = false) const { return GetInt(key, fallback) == 1; }
  void SetFlag(std::string_view key, bool value) { SetInt(key, value); }

  bool HasKey(std::string_view key) const { return values_.contains(key); }
  void Remove(std::string_view key);
  /// In order.
  std::vector<std::string> Keys() const;

  /// Writes the file if anything has changed. The application does this at the end of every frame.
  /// A failure is logged once, and tried again at the next call.
  void Flush();

  /// One JSON object of all keys, as the file holds it.
  std::string ToJson() const;

 private:
  using Value = std::variant<int, float>;

  template <class T>
  T Get(std::string_view key, T fallback) const;
  void Set(std::string_view key, Value value);

  DataFolder& folder_;
  std::map<std::string, Value, std::less<>> values_;
  bool changed_ = false;
  bool failing_ = false;
};

}  // namespace quarnix
