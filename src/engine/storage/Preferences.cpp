#include "engine/storage/Preferences.h"

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/ports/Files.h"
#include "engine/storage/JsonText.h"

namespace quarnix {
namespace {

/// The game keeps a few dozen keys.
constexpr std::uint64_t kMostFileBytes = 1 << 20;
/// What a file that was read keeps at most, which leaves room for the game to go on setting its keys.
constexpr std::uint64_t kMostKeptBytes = kMostFileBytes / 8 * 7;

constexpr auto kAsJson = [](auto number) { return nlohmann::json(number); };

template <class T>
bool Fits(double number) {
  return number >= std::numeric_limits<T>::lowest() && number <= std::numeric_limits<T>::max();
}

}  // namespace

Preferences::Preferences(DataFolder& folder) : folder_(folder) {
  try {
    const std::string text = folder_.Read(DataFolder::kPreferencesFile, kMostFileBytes).value_or("{}");
    nlohmann::json stored;
    try {
      stored = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception&) {
      // A number too large or a text that is no Unicode costs its own key, as a value of the wrong kind does.
      stored = nlohmann::json::parse(
          MendedJsonText(text, [](std::string_view mend) { Log("The preferences file {}", mend); }));
    }
    for (const auto& [key, value] : stored.get_ref<const nlohmann::json::object_t&>()) {
      if (value.is_number_integer() && Fits<int>(value.get<double>())) values_[key] = value.get<int>();
      if (value.is_number_float() && Fits<float>(value.get<double>())) values_[key] = value.get<float>();
    }
    // A number is written with all the digits of its kind, so the file may come to be written larger than
    // it was read: then the keys that would not fit the file, with room to spare, are left out, so that it
    // can be read again.
    if (ToJson().size() > kMostFileBytes) {
      std::size_t bytes = 1;
      const std::size_t keys = std::erase_if(values_, [&bytes](const auto& entry) {
        bytes += nlohmann::json{{entry.first, std::visit(kAsJson, entry.second)}}.dump().size() - 1;
        return bytes > kMostKeptBytes;
      });
      Log("The preferences file leaves out {} keys that would make it too large", keys);
    }
  } catch (const std::exception& error) {
    LogError("Cannot read the preferences: {}", error.what());
  }
}

template <class T>
T Preferences::Get(std::string_view key, T fallback) const {
  const auto entry = values_.find(key);
  const T* value = entry == values_.end() ? nullptr : std::get_if<T>(&entry->second);
  return value ? *value : fallback;
}

int Preferences::GetInt(std::string_view key, int fallback) const { return Get(key, fallback); }

float Preferences::GetFloat(std::string_view key, float fallback) const { return Get(key, fallback); }

void Preferences::Set(std::string_view key, Value value) {
  const auto entry = values_.find(key);
  if (entry != values_.end() && entry->second == value) return;
  values_[std::string(key)] = value;
  changed_ = true;
}

void Preferences::Remove(std::string_view key) {
  if (const auto entry = values_.find(key); entry != values_.end()) {
    values_.erase(entry);
    changed_ = true;
  }
}

std::vector<std::string> Preferences::Keys() const {
  std::vector<std::string> keys;
  for (const auto& entry : values_) keys.push_back(entry.first);
  return keys;
}

void Preferences::Flush() {
  if (!changed_) return;
  try {
    folder_.Replace(DataFolder::kPreferencesFile, ToJson());
    changed_ = failing_ = false;
  } catch (const FileError& error) {
    if (!failing_) LogError("Cannot write the preferences: {}", error.what());
    failing_ = true;
  }
}

std::string Preferences::ToJson() const {
  auto object = nlohmann::json::object();
  for (const auto& [key, value] : values_) {
    object[key] = std::visit(kAsJson, value);
  }
  return object.dump();
}

}  // namespace quarnix
