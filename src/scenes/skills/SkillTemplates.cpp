/*
 * Passes one empty table through the weapon, thrown and area groups in turn and returns it filled.
 */
#include "scenes/skills/SkillTemplates.h"

#include "scenes/skills/SkillParts.h"

namespace quarnix {

ISkillBulletReferences BuildSkillTemplates() {
  ISkillBulletReferences templates;
  skill_parts::AddWeaponTemplates(templates);
  skill_parts::AddThrownTemplates(templates);
  skill_parts::AddAreaTemplates(templates);
  return templates;
}

}  // namespace quarnix
