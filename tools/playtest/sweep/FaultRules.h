#pragma once

// The rules of a fault: what a kill may bring back, judged against what the uninterrupted play held.

#include <iosfwd>
#include <string>

#include "playtest/sweep/KillSweep.h"
#include "playtest/sweep/Record.h"

namespace quarnix::sweep {

/// Judges each return of the record against what the uninterrupted play held, and writes each fault as a
/// JSON line on `out`, after the scenario's `name`.
KillSweepReport JudgeReturns(Record& record, const std::string& name, std::ostream& out);

}  // namespace quarnix::sweep
