#pragma once

// Killing and coming back: each moment is killed in a copy of the process, which is the play replayed up to
// that frame. The copy kills the game without notice, launches it again and tells the play how it came back.

#include "playtest/sweep/Record.h"

namespace quarnix {

class Playtest;
class RunWatch;

namespace sweep {

class PanelWatch;

/// Thrown from a frame to end the play there; it is no error.
struct KillPoint {};

/// How long a launch may take to reach home or the run, and how long the home screen takes to settle.
inline constexpr double kPatience = 60, kSettleSeconds = 3;

bool IsHome();

/// Makes a copy of this process for the moment. Here it waits for the copy's answer and returns it as
/// recorded; in the copy it returns nothing, with `answer` set to where the copy is to tell what came back.
Return* ForkCopy(Record& record, const Moment& moment, int& answer);

/// What the copy takes from the play that it copies.
struct Copy {
  Playtest& game;
  SaveWatch& saves;
  RunWatch& runs;
  PanelWatch& panels;
  Moment moment;
  int answer = -1;
};

/// In the copy: the kill, the launch and what can only be seen in the game, told through `copy.answer`.
[[noreturn]] void KillAndComeBack(const Copy& copy);

}  // namespace sweep
}  // namespace quarnix
