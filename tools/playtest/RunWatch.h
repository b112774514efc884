#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Ref.h"

namespace quarnix {

class GamePlayState;
class SDataController;
struct GameStateData;

/// What a resumed run must come back with.
struct RunSnapshot {
  int chapter = 0;
  /// None where only the run record speaks, which does not tell the mode.
  std::optional<bool> challenge;
  std::optional<int> trialLevel;
  int seconds = 0;
  int level = 0;
  float exp = 0;
  /// In a run record 0 stands for full health.
  float health = 0;
  std::optional<float> maxHealth;
  /// Deaths so far, which raise the price of a revive and use up the revives.
  int deaths = 0;
  /// Types and levels, by type.
  std::vector<std::pair<int, int>> skills;
  /// Of a run that is being played: the length of its chapter, at whose end a run saved later resumes.
  std::optional<int> chapterLength;

  /// The run that is being played, once its skills are in place; else the run record of the save in memory.
  static RunSnapshot Take();
  /// The run as its record tells it.
  static RunSnapshot Of(const GameStateData& run);
};

struct Resumption {
  RunSnapshot saved, resumed;
  /// Of the last write at which the hero was alive, if there was one.
  std::optional<RunSnapshot> savedAlive;
  /// When the save was written while a level-up awaited its card: the run as it was before that level.
  std::optional<RunSnapshot> savedBeforeLevelUp;
};

/// What differs between the run as it was saved and as it came back, a phrase for each; empty when nothing.
/// A run that was saved while its revive was offered may come back with the offer, or as it last was alive;
/// one that was saved while a level-up awaited its card, as it was before that level.
std::vector<std::string> CompareResumed(const Resumption& resumption, bool offersRevive);

/// Follows the game frame by frame, across launches: what the run was when its record was last written, and
/// what a resumed run is once it has been restored.
class RunWatch {
 public:
  /// `save` is the JSON of the save file when the frame rewrote it, else empty.
  void AfterFrame(std::string_view save);
  /// The game begins to write the save: the run as it is now is what the write holds, whatever the rest of
  /// the frame does.
  void BeforeWrite();
  /// The save file was replaced between launches, not by the game: its run record is the run as saved.
  void Replaced(std::string_view save);

  /// The resumed run in the frame in which its skills came back, and the run as last saved; once.
  std::optional<Resumption> TakeResumption() { return std::exchange(resumption_, std::nullopt); }

 private:
  /// The level and experience in the run's record when a level-up was reached, if that experience comes back
  /// to the level-up.
  struct LevelUp {
    int level = 0;
    float exp = 0;
    bool comesAgain = false;
  };

  std::optional<RunSnapshot> saved_, savedAlive_, savedBeforeLevelUp_;
  /// The run as the frame's last write of the save found it.
  std::optional<RunSnapshot> writing_;
  std::optional<LevelUp> levelUp_;
  /// What the hero needed for its next level when no level-up was open.
  int nextLevelExp_ = 0;
  std::optional<Resumption> resumption_;
  /// The run record in the file, as JSON.
  std::string savedRecord_;
  Ref<GamePlayState> battle_;
  /// The game that wrote the save last.
  Ref<SDataController> savedBy_;
  bool isResuming_ = false;
};

}  // namespace quarnix
