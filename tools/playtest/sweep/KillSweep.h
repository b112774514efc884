#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>

namespace quarnix {

class Playtest;

struct KillSweepReport {
  int kills = 0, faults = 0;
};

/// Plays the script once through and keeps what the save and the screen held. At every frame that writes the
/// save or opens or closes a popup, and at one other frame in each second, chosen by `seed`, the game is
/// killed without notice, straight away and once after going to the background, and launched again; what
/// comes back is checked against the uninterrupted play. Each fault is a JSON line on `out`.
/// Every kill takes place in a copy of this process, which is the play replayed up to that frame.
KillSweepReport SweepKills(const std::function<std::unique_ptr<Playtest>()>& makeGame,
                           const std::string& name, const std::string& script, std::uint64_t seed,
                           std::ostream& out);

}  // namespace quarnix
