/*
 * Compares the preferences file with the draft about to replace it, and collects the keys whose
 * values differ.
 */
#include "playtest/PreferenceWatch.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "data/SavedPreferences.h"
#include "engine/ports/Files.h"
#include "playtest/Playtest.h"

namespace quarnix {

PreferenceWatch::PreferenceWatch(Playtest& game) : game_(game) {
  game.beforeDataChange = [this](SeverableDataFolder::Change change, std::string_view from,
                                 std::string_view to) {
    // The hook runs before the rename, the one moment when the new text is complete in `from` and
    // the old one can still be read from `to`.
    if (change == SeverableDataFolder::Change::Rename && to == DataFolder::kPreferencesFile) See(from, to);
  };
}

// The hook captures `this`, so it must not outlive the watch.
PreferenceWatch::~PreferenceWatch() { game_.beforeDataChange = nullptr; }

std::set<std::string> PreferenceWatch::Strays() const {
  std::set<std::string> strays;
  std::ranges::copy_if(keys_, std::inserter(strays, strays.end()), [](const std::string& key) {
    return std::ranges::find(SavedPreferences::kPreferencesOnly, key) ==
           SavedPreferences::kPreferencesOnly.end();
  });
  return strays;
}

void PreferenceWatch::See(std::string_view draft, std::string_view file) {
  // A missing file counts as empty, which makes each key of the first draft new. From
  // {"a":1,"c":5} to {"a":2,"b":3} adds a and b; c, which was dropped, is not noted.
  const auto before = nlohmann::json::parse(game_.Data().Read(file).value_or("{}"));
  const auto after = nlohmann::json::parse(game_.Data().Read(draft).value_or("{}"));
  for (const auto& [key, value] : after.items()) {
    if (!before.contains(key) || before[key] != value) keys_.insert(key);
  }
}

}  // namespace quarnix
