#pragma once

#include <string_view>

#include "playtest/Playtest.h"

namespace quarnix {

/// Prepares the next launch by a line as in a script: `save JSON`, `table NAME JSON` or `pref KEY 1`.
inline void PrepareLaunch(Playtest& game, std::string_view line) {
  const auto space = line.find(' ');
  const std::string_view step = line.substr(0, space), rest = line.substr(space + 1);
  if (step == "save") return game.PatchSave(rest);
  if (step == "pref") return game.SetPreference(rest.substr(0, rest.find(' ')), 1);
  const auto split = rest.find(' ');
  game.PatchTable(rest.substr(0, split), rest.substr(split + 1));
}

/// Takes the launched game into the run that it offers to resume, and touches the stick, which sets time
/// running, in the next frame.
inline void ResumeTheRun(Playtest& game) {
  game.WaitFor("Battle in progress");
  game.Wait(0.5);
  game.Tap("Resume");
  game.WaitFor("Drag anywhere");
  game.HoldStick({0, 0});
  game.Frame();
}

/// A run of chapter 1 to resume, whose hero has 1 health left.
constexpr std::string_view kResumedRun =
    R"(save {"firstTimeOpen":true,"gameStateData":{"currentChapter":1,)"
    R"("currentTotalSeconds":130,"playerHealth":1,"isResumeFromLastPlay":true}})";
/// A hero whom the first blow kills.
constexpr std::string_view kFrail =
    R"(table player_config {"baseDamage":1,"baseHealth":1,"levelExperience":[1000000]})";
/// A run of chapter 1 to resume, which with `kLastBossTimeline` is 5 s before its last boss, whom `kWeakBoss`
/// lets fall soon.
constexpr std::string_view kLastBoss =
    R"(save {"firstTimeOpen":true,"gameStateData":{"currentChapter":1,"currentTotalSeconds":120,)"
    R"("isResumeFromLastPlay":true}})";
constexpr std::string_view kLastBossTimeline =
    R"(table chapter_config {"chapterConfigs":[{"chapterType":0,"timeLine":[0,125],"delay":[0,0],)"
    R"("numberOfAliens":[1,1],"monsterTypes":["1000","1000"],"events":["","1000"]}]})";
constexpr std::string_view kWeakBoss = R"(table boss_config {"bossHealthMultiple":10000})";
/// A hero who neither falls nor levels up.
constexpr std::string_view kSturdy =
    R"(table player_config {"baseHealth":100000,"levelExperience":[1000000]})";

}  // namespace quarnix
