#pragma once

#include "data/config/SkillType.h"

namespace quarnix {

/// How much a sensible player wants this card, given the skills that the hero holds. Higher is better.
int AppealOfCard(SkillType type);

}  // namespace quarnix
