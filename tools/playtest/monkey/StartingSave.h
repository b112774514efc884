#pragma once

#include <string_view>

namespace quarnix {

class Playtest;
class Random;

/// How far a player has come.
enum class Stage { New, MidGame, EndGame };

constexpr std::string_view NameOf(Stage stage) {
  constexpr std::string_view kNames[] = {"new", "mid-game", "end-game"};
  return kNames[int(stage)];
}

/// Gives the next launch the files of some player at that stage, perhaps with a run to resume.
void PrepareSave(Playtest& game, Stage stage, Random& random);

}  // namespace quarnix
