#pragma once

#include "skills/ISkillBulletReferences.h"

namespace quarnix {

/// Everything that the hero's skills throw, fire and call down.
ISkillBulletReferences BuildSkillTemplates();

}  // namespace quarnix
