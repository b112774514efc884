#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/Random.h"
#include "engine/scene/Ref.h"
#include "playtest/autoplay/Sight.h"

namespace quarnix {

class Playtest;
class SceneObject;

struct RunReport {
  enum class Result { Playing, Win, Lose, Stuck };

  Result result = Result::Playing;
  /// Game time, boss fights included.
  double seconds = 0;
  int level = 1, kills = 0, bosses = 0, evolutions = 0;
  std::optional<double> firstLevelUpSeconds;
  /// How long each boss fight took, from the first hit that could land.
  std::vector<double> bossSeconds;
  /// The lowest health in each minute of the chapter's clock, in percent.
  std::vector<int> healthByMinute;
  /// The most aliens that were on the field at once.
  int largestHorde = 0;

  std::string ToJson() const;
};

/// Plays the battle that is on the screen with nothing but the stick and taps. It never revives, and it
/// spends nothing.
class Autoplayer {
 public:
  /// An idle one stands still and only picks cards.
  explicit Autoplayer(Playtest& game, bool idle = false);

  /// Stops early when the run is decided.
  RunReport Play(double seconds);
  /// A run that goes on for far longer than any chapter, or that waits for what no tap gives, is stuck.
  RunReport PlayToTheEnd();

 private:
  void Drive();
  void AnswerPopup();
  void UpdateReport();

  Playtest& game_;
  bool idle_;
  Random whims_;
  int lapseLeft_ = 0;
  Eyes eyes_;
  Vec2 lean_{0};
  Ref<SceneObject> winState_, loseState_;
  double startTime_;
  RunReport report_;
};

/// Launches the game if it is not running and goes to the first touch of that chapter, unlocking it if need
/// be. It takes a short cut past the home screen, and so spends no energy. The chapter after the last is the
/// day's challenge.
void EnterChapter(Playtest& game, int chapter);

}  // namespace quarnix
