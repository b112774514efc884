#pragma once

namespace quarnix {

/// The health of a boss or mini boss that arrives now. It grows with the minute, the hero's level and the
/// chapter.
float BossHealth(float addtionalPower, float healthMultiple);

}  // namespace quarnix
