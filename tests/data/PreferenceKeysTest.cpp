#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "data/SavedPreferences.h"
#include "engine/ports/Files.h"
#include "host/BuildFolders.h"
#include "playtest/Playtest.h"
#include "playtest/Script.h"

namespace quarnix {
namespace {

namespace fs = std::filesystem;

/// The keys that the game writes into the preferences file as it plays: each one that is new there, or that
/// holds another value than the file did. What a script's `pref` step puts there is no write of the game's.
class PreferenceWrites {
 public:
  explicit PreferenceWrites(Playtest& game) : game_(game) {
    game.beforeDataChange = [this](SeverableDataFolder::Change change, std::string_view from,
                                   std::string_view to) {
      if (change == SeverableDataFolder::Change::Rename && to == DataFolder::kPreferencesFile) See(from, to);
    };
  }

  std::set<std::string> keys;

 private:
  void See(std::string_view draft, std::string_view file) {
    const auto before = nlohmann::json::parse(game_.Data().Read(file).value_or("{}"));
    const auto after = nlohmann::json::parse(game_.Data().Read(draft).value_or("{}"));
    for (const auto& [key, value] : after.items()) {
      if (!before.contains(key) || before[key] != value) keys.insert(key);
    }
  }

  Playtest& game_;
};

// Only what a player may lose without losing or gaining anything is kept in the preferences; every count and
// mark of a pay-out, a purchase or a daily limit goes with the save (docs/architecture.md). The scenarios
// reach every feature that keeps one.
TEST(PreferenceKeysTest, TheScenariosWriteOnlyTheKeysThatThePreferencesKeep) {
  std::map<std::string, std::string> writers;
  for (const auto& entry : fs::recursive_directory_iterator(fs::path(SourceFolder()) / "tests/scenarios")) {
    if (entry.path().extension() != ".play") continue;
    const std::string scenario = fs::relative(entry.path(), fs::path(SourceFolder())).string();
    Playtest game;
    PreferenceWrites writes(game);
    std::ifstream script(entry.path());
    std::ostringstream out;
    RunScript(game, script, out);
    for (const std::string& key : writes.keys) writers.emplace(key, scenario);
  }

  for (const auto& [key, scenario] : writers) {
    EXPECT_NE(std::ranges::find(SavedPreferences::kPreferencesOnly, key),
              SavedPreferences::kPreferencesOnly.end())
        << key << ", first written by " << scenario;
  }
  // The settings are written, so the watch sees what it should.
  for (const char* setting : {"BackgroundMusic", "Sfx", "VibrationSetting"})
    EXPECT_TRUE(writers.contains(setting));
}

}  // namespace
}  // namespace quarnix
