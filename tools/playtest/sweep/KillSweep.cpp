/*
 * Sweeps in three passes over one record, in fixed order: the play with its kills fills it,
 * FindWhenStored works on it, and JudgeReturns reports.
 */
#include "playtest/sweep/KillSweep.h"

#include "playtest/Playtest.h"
#include "playtest/sweep/FaultRules.h"
#include "playtest/sweep/Moments.h"
#include "playtest/sweep/Record.h"

namespace quarnix {

KillSweepReport SweepKills(const std::function<std::unique_ptr<Playtest>()>& makeGame,
                           const std::string& name, const std::string& script, std::uint64_t seed,
                           std::ostream& out) {
  sweep::Record record;
  // The game is a temporary, gone before the next pass starts.
  sweep::PlayAndKill(*makeGame(), record, script, seed);
  sweep::FindWhenStored(record);
  return sweep::JudgeReturns(record, name, out);
}

}  // namespace quarnix
