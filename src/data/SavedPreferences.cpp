/*
 * Reads a key from the save first and from the preferences only if the save lacks it, while writes
 * go to the save alone. The values live in a list inside the current save tree, so a tree must be
 * adopted before a key is looked up or set. Numbers are stored as doubles and checked against the
 * wanted type on the way out.
 */
#include "data/SavedPreferences.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/SDataController.h"
#include "data/save/GameData.h"
#include "engine/scene/Application.h"
#include "engine/storage/Preferences.h"

namespace quarnix {
namespace {

std::vector<SavedPreference>& Saved() { return SDataController::Instance()->GetGameData().preferences; }

// The pointer is good only until the list changes, since adding a key can move the entries.
SavedPreference* Find(std::string_view key) {
  std::vector<SavedPreference>& saved = Saved();
  const auto found = std::ranges::find(saved, key, &SavedPreference::key);
  return found == saved.end() ? nullptr : &*found;
}

/// The saved value, the fallback if the save's is out of the type's range, and nothing if the save has none.
template <class T>
std::optional<T> SavedValue(std::string_view key, T fallback) {
  const SavedPreference* saved = Find(key);
  if (!saved) return std::nullopt;
  // Converting a double that the type cannot hold is undefined, so 3e9 read as a 32-bit int gives
  // the fallback. NaN fails both comparisons and ends there too.
  const bool fits =
      saved->value >= std::numeric_limits<T>::lowest() && saved->value <= std::numeric_limits<T>::max();
  return fits ? T(saved->value) : fallback;
}

}  // namespace

int SavedPreferences::GetInt(std::string_view key, int fallback) {
  return SavedValue(key, fallback).value_or(App().GetPreferences().GetInt(key, fallback));
}

float SavedPreferences::GetFloat(std::string_view key, float fallback) {
  return SavedValue(key, fallback).value_or(App().GetPreferences().GetFloat(key, fallback));
}

double SavedPreferences::GetSeconds(std::string_view key, double fallback) {
  // Returned as a double without passing through float, which would lose whole seconds.
  if (const SavedPreference* saved = Find(key)) return saved->value;
  return App().GetPreferences().GetFloat(key, float(fallback));
}

// Rounds towards the past: 12.9 is kept as 12.
void SavedPreferences::SetSeconds(std::string_view key, double seconds) { Set(key, std::floor(seconds)); }

bool SavedPreferences::HasKey(std::string_view key) {
  return Find(key) || App().GetPreferences().HasKey(key);
}

void SavedPreferences::ForgetOlderCopies() {
  // Covers just the keys in the current tree, so a key still found only in the preferences stays
  // readable.
  for (const SavedPreference& saved : Saved()) App().GetPreferences().Remove(saved.key);
}

void SavedPreferences::ForgetEveryOlderCopy() {
  Preferences& preferences = App().GetPreferences();
  for (const std::string& key : preferences.Keys()) {
    // The settings survive a reset this way, among them the vibration flag.
    if (std::ranges::find(kPreferencesOnly, key) == kPreferencesOnly.end()) preferences.Remove(key);
  }
  // Before the new save can reach the disk, so that no launch finds that beside the older copies.
  preferences.Flush();
}

void SavedPreferences::Set(std::string_view key, double value) {
  // Overwriting a found entry keeps each key from being added twice, as Find would return only the
  // first.
  if (SavedPreference* saved = Find(key)) {
    saved->value = value;
  } else {
    Saved().push_back({std::string(key), value});
  }
}

}  // namespace quarnix
