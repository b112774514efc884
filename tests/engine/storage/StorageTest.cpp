/*
 * Checks that saved data survives failed writes and damaged files, and that settings refuse
 * mistakes. A folder held in memory stands in for the disk, and can be told to fail at the write
 * or the rename step of a replace. Preferences load from the folder when constructed and write
 * back on Flush, so the tests build a second object on the same folder to see what really reached
 * the file.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/ports/Settings.h"
#include "engine/storage/Preferences.h"
#include "fakes/FakeFiles.h"

namespace quarnix {
namespace {

using Step = MemoryDataFolder::Step;

TEST(DataFolder, AFailedReplaceLeavesTheOldFileAndNothingElse) {
  for (const Step step : {Step::Write, Step::Rename}) {
    MemoryDataFolder folder;
    folder.Replace("data.dat", "old");
    folder.failingStep = step;
    EXPECT_THROW(folder.Replace("data.dat", "the new save"), FileError);
    // Compares the whole folder, so a half-written temporary file left behind would show up too.
    EXPECT_EQ(folder.files, (FilesByName{{"data.dat", "old"}}));
  }
}

TEST(Preferences, NumbersComeBackExactlyAndKeepTheirKind) {
  MemoryDataFolder folder;
  Preferences written(folder);
  written.SetInt("count", -7);
  written.SetFloat("whole", 3);
  // Floats of this size lie 64 apart, so a number written with only six digits would come back as
  // a different one.
  written.SetFloat("instant", 857206848.0f);
  written.SetFloat("fraction", 0.1f);
  written.Flush();

  const Preferences read(folder);
  EXPECT_EQ(read.GetInt("count"), -7);
  EXPECT_EQ(read.GetFloat("whole"), 3);
  EXPECT_EQ(read.GetFloat("instant"), 857206848.0f);
  EXPECT_EQ(read.GetFloat("fraction"), 0.1f);
  // A float that happens to be whole stays a float: read as an int it gives the fallback, here 9.
  EXPECT_EQ(read.GetInt("whole", 9), 9);
  EXPECT_FALSE(read.GetFlag("count"));
  EXPECT_FALSE(read.HasKey("other"));
}

TEST(Preferences, OnlyChangesAreWrittenAndAFailedWriteIsTriedAgain) {
  MemoryDataFolder folder;
  Preferences preferences(folder);
  preferences.SetInt("Sfx", 1);
  folder.failingStep = Step::Write;
  // A failed write does not throw. The change stays pending, so the next Flush writes it though
  // nothing was set in between.
  preferences.Flush();
  folder.failingStep = Step::None;
  preferences.Flush();
  EXPECT_TRUE(Preferences(folder).GetFlag("Sfx"));

  const int writes = folder.writes;
  // Setting a value that is already there is no change, so this Flush writes nothing.
  preferences.SetInt("Sfx", 1);
  preferences.Flush();
  EXPECT_EQ(folder.writes, writes);
}

TEST(Preferences, ADamagedFileCountsAsEmpty) {
  // Among these are JSON that is cut off, a list in place of an object, a text where a number
  // belongs, an int beyond 32 bits and a number beyond the range of a float.
  for (const char* damaged :
       {"", "{\"a\":", "[1]", "{\"a\":\"1\"}", "{\"a\":99999999999}", "{\"a\":1e300}"}) {
    MemoryDataFolder folder;
    folder.Replace(DataFolder::kPreferencesFile, damaged);
    EXPECT_EQ(Preferences(folder).ToJson(), "{}") << damaged;
  }
}

// One value that no JSON writer would write costs that value, as one of the wrong kind does, and not the
// file.
TEST(Preferences, ANumberTooLargeOrATextThatIsNoUnicodeCostsOnlyItsOwnKey) {
  for (const char* damaged : {R"("a":1e400)", R"("a":-1e999)", R"("a":"\ud800")", "\"a\":\"\xed\xa0\x80\"",
                              R"("\udc00":1)", "\"\xff\":1"}) {
    MemoryDataFolder folder;
    // The damaged pair stands between two good ones, so the reader has to get past it to find
    // "Music". In the last two cases the key itself is damaged.
    folder.Replace(DataFolder::kPreferencesFile, std::string(R"({"Sfx":1,)") + damaged + R"(,"Music":0.5})");
    const Preferences read(folder);
    EXPECT_EQ(read.GetInt("Sfx"), 1) << damaged;
    EXPECT_EQ(read.GetFloat("Music"), 0.5f) << damaged;
    EXPECT_FALSE(read.HasKey("a")) << damaged;
  }
}

// 0.1 is written as 0.10000000149011612, so that a file that was read could be written too large to be read
// again, and every key would be lost.
TEST(Preferences, AFileThatWouldBeWrittenTooLargeKeepsTheKeysThatFitAndIsReadAgain) {
  constexpr std::size_t kMostFileBytes = 1 << 20;
  std::string file = R"({"Sfx":1)";
  // An entry takes 14 bytes here but 30 once 0.1 is written in its long form, so the file would
  // grow to about twice the limit. Stopping 20 bytes early leaves room for the last entry and the
  // closing brace.
  for (int key = 0; file.size() < kMostFileBytes - 20; ++key) file += fmt::format(R"(,"k{:06}":0.1)", key);
  MemoryDataFolder folder;
  folder.Replace(DataFolder::kPreferencesFile, file + "}");
  Preferences read(folder);
  read.SetInt("Sfx", 0);
  // The game goes on setting its own keys.
  read.SetFloat("MusicVolume", 0.123456789f);
  read.Flush();
  EXPECT_LE(folder.files.at(std::string(DataFolder::kPreferencesFile)).size(), kMostFileBytes);

  const Preferences again(folder);
  // GetFlag is false for a missing key as well, so HasKey has to show that the 0 was really kept.
  EXPECT_TRUE(again.HasKey("Sfx"));
  EXPECT_FALSE(again.GetFlag("Sfx"));
  EXPECT_EQ(again.GetFloat("MusicVolume"), 0.123456789f);
  EXPECT_EQ(again.GetFloat("k000000"), 0.1f);
  EXPECT_EQ(again.ToJson(), read.ToJson());
}

TEST(Settings, AnOverrideKeepsWhatItDoesNotNameAndMistakesAreRefused) {
  Settings settings;
  settings.Override(R"({"saveKey": "key", "cheatMenuDeviceIds": ["a", "b"]})");
  // A list is replaced as a whole, not added to, and saveKey keeps its value because this override
  // doesn't name it.
  settings.Override(R"({"cheatMenuDeviceIds": ["c"]})");
  EXPECT_EQ(settings.saveKey, "key");
  EXPECT_EQ(settings.cheatMenuDeviceIds, std::vector<std::string>{"c"});

  for (const char* wrong :
       {"{", "[]", R"({"savekey": "a"})", R"({"backEndHost": 5})", R"({"saveKey": ""})"}) {
    // Works on a copy, so each mistake meets the same valid settings. A key in the wrong case,
    // like "savekey", is refused rather than ignored.
    EXPECT_THROW(Settings(settings).Override(wrong), std::runtime_error) << wrong;
  }
}

}  // namespace
}  // namespace quarnix
