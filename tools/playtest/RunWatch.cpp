#include "playtest/RunWatch.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "battle/player/SPlayer.h"
#include "battle/states/GamePlayState.h"
#include "core/SGameInstance.h"
#include "data/SDataController.h"
#include "data/SDataFactory.h"
#include "data/json/RecordJson.h"
#include "data/save/GameStateData.h"
#include "engine/scene/Scene.h"
#include "skills/Skill.h"
#include "skills/controller/SkillDataController.h"

namespace quarnix {
namespace {

GamePlayState* LiveBattle() {
  auto* battle = CurrentScene().Find<GamePlayState>();
  return battle && battle->IsActiveAndEnabled() ? battle : nullptr;
}

/// A run's skills come back at the first touch of the stick, and a new run's first skill then too.
bool HasSkills() {
  const Ref<SGameInstance> game = SGameInstance::Find();
  return game && game->skillDataController && !game->skillDataController->equipedSkill.empty();
}

bool Near(float saved, float resumed) {
  return std::abs(saved - resumed) <= 0.01f + 1e-4f * std::max(std::abs(saved), std::abs(resumed));
}

/// As far as the snapshot tells: in a record 0 stands for full health, in a live run for death.
bool IsAlive(const RunSnapshot& run) { return run.health > 0 || (run.health == 0 && !run.maxHealth); }

}  // namespace

RunSnapshot RunSnapshot::Of(const GameStateData& run) {
  RunSnapshot snapshot{.chapter = run.currentChapter,
                       .seconds = run.currentTotalSeconds,
                       .level = run.playerLevel,
                       .exp = run.currentExp,
                       .health = run.playerHealth,
                       .deaths = run.dieTime};
  for (const SkillData& skill : run.skillDatas)
    snapshot.skills.emplace_back(int(skill.skillType), skill.level);
  std::ranges::sort(snapshot.skills);
  return snapshot;
}

RunSnapshot RunSnapshot::Take() {
  RunSnapshot snapshot = Of(*SDataController::Find()->GetGameStateData());
  const Ref<SGameInstance> game = SGameInstance::Find();
  if (!game || !LiveBattle() || !HasSkills() || !game->player) return snapshot;
  const SPlayer& hero = *game->player;
  snapshot.challenge = game->isChallengeMode;
  snapshot.trialLevel = game->trialLevel;
  snapshot.level = hero.playerProperties.level;
  snapshot.exp = hero.levelUpHandler.currentExp;
  snapshot.health = hero.playerProperties.health;
  snapshot.maxHealth = hero.playerProperties.maxHealth;
  snapshot.chapterLength = SDataFactory::Instance()->GetChapterLength(snapshot.chapter);
  snapshot.skills.clear();
  for (const auto& skill : game->skillDataController->equipedSkill)
    snapshot.skills.emplace_back(int(skill->skillType), skill->level);
  std::ranges::sort(snapshot.skills);
  return snapshot;
}

std::vector<std::string> CompareResumed(const Resumption& resumption, bool offersRevive) {
  // A level-up that awaits its card may come back as the run was before it, and meet the level-up again.
  if (resumption.savedBeforeLevelUp) {
    Resumption before = resumption;
    before.saved = *std::exchange(before.savedBeforeLevelUp, std::nullopt);
    if (CompareResumed(before, offersRevive).empty()) return {};
  }
  const RunSnapshot& resumed = resumption.resumed;
  const bool diedBeforeSave =
      resumption.saved.health < 0 || (resumption.saved.health == 0 && resumption.saved.maxHealth);
  // A revive that was paid for may be in the save before the health that it brings.
  if (diedBeforeSave && resumed.health > 0) {
    Resumption revived = resumption;
    revived.saved.health = resumed.health;
    if (CompareResumed(revived, offersRevive).empty()) return {};
  }
  const bool comesBackAlive = !diedBeforeSave || !offersRevive;
  std::vector<std::string> differences;
  if (comesBackAlive && resumed.health <= 0)
    differences.push_back(
        fmt::format("it came back dead, at health {}, with no revive offered", resumed.health));
  if (diedBeforeSave && comesBackAlive && !resumption.savedAlive) return differences;
  const RunSnapshot& saved = diedBeforeSave && comesBackAlive ? *resumption.savedAlive : resumption.saved;
  const auto differ = [&differences](std::string_view what, const auto& was, const auto& is) {
    differences.push_back(fmt::format("{} {} came back as {}", what, was, is));
  };
  if (saved.chapter != resumed.chapter) differ("chapter", saved.chapter, resumed.chapter);
  if (saved.challenge && resumed.challenge && *saved.challenge != *resumed.challenge)
    differ("challenge mode", *saved.challenge, *resumed.challenge);
  if (saved.trialLevel && resumed.trialLevel && *saved.trialLevel != *resumed.trialLevel)
    differ("trial", *saved.trialLevel, *resumed.trialLevel);
  // A run saved past its chapter's end, by an older version or an edited file, resumes at that end.
  const int seconds = std::min(saved.seconds, resumed.chapterLength.value_or(saved.seconds));
  if (seconds != resumed.seconds) differ("second", saved.seconds, resumed.seconds);
  if (saved.level != resumed.level) differ("level", saved.level, resumed.level);
  if (!Near(saved.exp, resumed.exp)) differ("experience", saved.exp, resumed.exp);
  // A record's 0 is full health, which only the resumed run can tell.
  const float health = saved.health == 0 && resumed.maxHealth ? *resumed.maxHealth : saved.health;
  if (!Near(health, resumed.health)) differ("health", health, resumed.health);
  if (saved.deaths != resumed.deaths) differ("deaths", saved.deaths, resumed.deaths);
  if (saved.maxHealth && resumed.maxHealth && !Near(*saved.maxHealth, *resumed.maxHealth))
    differ("maximum health", *saved.maxHealth, *resumed.maxHealth);
  // A record without skills is of a run that had not yet begun, which starts with its weapon's skill.
  if (!saved.skills.empty() && saved.skills != resumed.skills)
    differ("skills", fmt::format("{}", saved.skills), fmt::format("{}", resumed.skills));
  return differences;
}

void RunWatch::BeforeWrite() {
  if (SDataController::Find()) writing_ = RunSnapshot::Take();
}

void RunWatch::AfterFrame(std::string_view save) {
  const std::optional<RunSnapshot> writing = std::exchange(writing_, std::nullopt);
  if (!SDataController::Find()) return;
  GamePlayState* battle = LiveBattle();
  if (battle && battle_ != battle) {
    battle_ = battle;
    isResuming_ = SDataController::Find()->GetGameStateData()->isResumeFromLastPlay;
  }
  const Ref<SGameInstance> game = SGameInstance::Find();
  const SPlayer* hero = battle && game ? game->player.Get() : nullptr;
  const bool isLevelUpOpen = hero && HasSkills() && hero->levelUpHandler.numberOfLevelUp > 0;
  if (!isLevelUpOpen) {
    levelUp_.reset();
    if (hero && hero->levelUpHandler.numberOfLevelUp == 0) nextLevelExp_ = hero->levelUpHandler.nextLevelExp;
  } else if (!levelUp_) {
    const GameStateData& run = *SDataController::Find()->GetGameStateData();
    levelUp_ = LevelUp{.level = run.playerLevel,
                       .exp = run.currentExp,
                       .comesAgain = run.currentExp >= float(nextLevelExp_)};
  }
  if (battle && isResuming_ && HasSkills()) {
    isResuming_ = false;
    if (saved_) resumption_ = Resumption{*saved_, RunSnapshot::Take(), savedAlive_, savedBeforeLevelUp_};
  }
  // A new launch may read the run otherwise than it was saved, but it cannot change it; and a resumed run is
  // what it was saved as until it has been restored.
  const bool isNewLaunch = savedBy_ != SDataController::Find().Get();
  if (save.empty() || isResuming_ || (!battle && isNewLaunch && saved_ && saved_->maxHealth)) return;
  savedBy_ = SDataController::Find();
  // The home screen writes the record again as it found it, which says nothing new of the run.
  const nlohmann::json parsed = nlohmann::json::parse(save, nullptr, false);
  std::string record = parsed.is_object() ? parsed.value("gameStateData", nlohmann::json()).dump() : "";
  if (std::exchange(savedRecord_, record) == record && !battle) return;
  saved_ = writing ? *writing : RunSnapshot::Take();
  // The run as it was before the level-up is the run of this write, but for the level and its experience.
  savedBeforeLevelUp_.reset();
  if (levelUp_ && levelUp_->comesAgain) {
    savedBeforeLevelUp_ = saved_;
    savedBeforeLevelUp_->level = levelUp_->level;
    savedBeforeLevelUp_->exp = levelUp_->exp;
  }
  if (IsAlive(*saved_)) savedAlive_ = saved_;
}

void RunWatch::Replaced(std::string_view save) {
  const nlohmann::json parsed = nlohmann::json::parse(save, nullptr, false);
  const nlohmann::json record =
      parsed.is_object() ? parsed.value("gameStateData", nlohmann::json()) : nullptr;
  savedRecord_ = record.dump();
  saved_ = savedAlive_ = savedBeforeLevelUp_ = std::nullopt;
  try {
    saved_ = RunSnapshot::Of(record.is_object() ? FromJson<GameStateData>(savedRecord_) : GameStateData());
  } catch (const DataError&) {
    // A record that the game cannot read is no run to resume.
    return;
  }
  if (IsAlive(*saved_)) savedAlive_ = saved_;
}

}  // namespace quarnix
