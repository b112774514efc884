#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/scene/Application.h"
#include "engine/storage/Preferences.h"
#include "host/BuildFolders.h"
#include "playtest/Playtest.h"
#include "playtest/PreferenceWatch.h"
#include "playtest/Script.h"

namespace quarnix {
namespace {

// Only what a player may lose without losing or gaining anything is kept in the preferences; every count and
// mark of a pay-out, a purchase or a daily limit goes with the save (docs/architecture.md). Each scenario's
// script holds the game to that as it plays; the watch that does it sees the settings that a player switches,
// and a mark that the game would write there.
TEST(PreferenceKeysTest, TheWatchOfEveryScenarioSeesTheSettingsAndAMarkWrittenThere) {
  Playtest game;
  const PreferenceWatch writes(game);
  std::ifstream script(std::filesystem::path(SourceFolder()) / "tests/scenarios/settings.play");
  std::ostringstream out;
  RunScript(game, script, out);
  EXPECT_TRUE(writes.Strays().empty());
  for (const char* setting : {"BackgroundMusic", "Sfx", "VibrationSetting"})
    EXPECT_TRUE(writes.Keys().contains(setting)) << setting;

  App().GetPreferences().SetInt("DailyShopCurrentRefresh", 1);
  game.Wait(0.1);
  EXPECT_EQ(writes.Strays(), std::set<std::string>{"DailyShopCurrentRefresh"});
}

}  // namespace
}  // namespace quarnix
