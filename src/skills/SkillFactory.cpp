/*
 * Chooses the class for a skill type and hands its constructor what that skill needs. Active
 * skills get the templates, some also the object that follows the hero, and three weapon skills
 * the bonuses of the worn weapon. Passive skills take nothing. What comes back is at level 0, so
 * its numbers are not loaded until the caller levels it up.
 */
#include "battle/player/SPlayer.h"
#include "core/SGameInstance.h"
#include "equipment/effects/EquipmentEffectHandler.h"
#include "equipment/effects/WeaponEffects.h"
#include "skills/PassiveSkills.h"
#include "skills/escorts/DroneSkills.h"
#include "skills/escorts/GuardianSkill.h"
#include "skills/ground/MagneticFieldSkill.h"
#include "skills/ground/ThunderSkill.h"
#include "skills/thrown/BoomerangSkill.h"
#include "skills/thrown/BouncingSkills.h"
#include "skills/thrown/ExplosionRocketSkill.h"
#include "skills/thrown/HammerSkill.h"
#include "skills/weapons/ChaosMeteorSkill.h"
#include "skills/weapons/DaggerSkill.h"
#include "skills/weapons/FlamingLassoSkill.h"
#include "skills/weapons/GunslingerRifleSkill.h"

namespace quarnix {
namespace {

/// What the worn weapon adds to its skill, which is nothing unless it is of that class.
template <class Bonuses, class Weapon>
Bonuses BonusesOf() {
  // Looked up while the skill is being made, so the hero and the equipment handler must exist by
  // then. A null result means that no weapon of this class is worn.
  const Weapon* worn =
      ServiceAccess::GameInstance().player->equipmentEffectHandler->GetEquipmentEffect<Weapon>();
  // Default bonuses let the skill work without its matching weapon.
  return worn ? Bonuses(*worn) : Bonuses{};
}

}  // namespace

std::shared_ptr<Skill> Skill::InstantiateNewSkill(SkillType skillType, SceneObject& playerFollower,
                                                  const ISkillBulletReferences& references) {
  // There is no default case, so a compiler can warn when a new SkillType is not handled here.
  switch (skillType) {
    case SkillType::Guardian:
      // The follower is passed on here, and to the magnetic field and the lasso below.
      return std::make_shared<GuardianSkill>(playerFollower, references);
    case SkillType::Ball:
      // The class goes by another name than the type, so search for SoccerSkill to find the ball's
      // code.
      return std::make_shared<SoccerSkill>(references);
    case SkillType::Drill:
      return std::make_shared<DrillSkill>(references);
    case SkillType::WhiteDrone:
      // The two drones are separate types and classes, so each is learnt and levelled by itself.
      return std::make_shared<WhiteDroneSkill>(references);
    case SkillType::BlackDrone:
      return std::make_shared<BlackDroneSkill>(references);
    case SkillType::Thunder:
      return std::make_shared<ThunderSkill>(references);
    case SkillType::Boomerang:
      return std::make_shared<BoomerangSkill>(references);
    case SkillType::Hammer:
      return std::make_shared<HammerSkill>(references);
    case SkillType::ExplosionRocket:
      return std::make_shared<ExplosionRocketSkill>(references);
    case SkillType::MagneticField:
      return std::make_shared<MagneticFieldSkill>(playerFollower, references);
    case SkillType::Dagger:
      // The bonuses and the weapon class must belong together, since Bonuses is built from the
      // weapon. With a lasso worn, a dagger skill gets DaggerBonuses{}.
      return std::make_shared<DaggerSkill>(references, BonusesOf<DaggerBonuses, StiffingDagger>());
    case SkillType::FlamingLasso:
      return std::make_shared<FlamingLassoSkill>(playerFollower, references,
                                                 BonusesOf<LassoBonuses, FlamingLasso>());
    case SkillType::ShotGun:
      // Three names meet here: the type ShotGun, the rifle's skill and the weapon GunslingerHeavy.
      return std::make_shared<GunslingerRifleSkill>(references, BonusesOf<RifleBonuses, GunslingerHeavy>());
    case SkillType::ChaosMeteor:
      // Takes no bonuses, unlike the three weapon skills above.
      return std::make_shared<ChaosMeteorSkill>(references);
    case SkillType::Crown:
      // From here on the skills are passive. They launch nothing and so need no templates.
      return std::make_shared<CrownSkill>();
    case SkillType::Armor:
      return std::make_shared<ArmorSkill>();
    case SkillType::MaxHealth:
      return std::make_shared<MaxHealthSkill>();
    case SkillType::Recovery:
      return std::make_shared<RecoverySkill>();
    case SkillType::Wing:
      return std::make_shared<WingSkill>();
    case SkillType::Magent:
      // The type and the class are spelt differently; both spellings are used elsewhere and have
      // to match.
      return std::make_shared<MagetSkill>();
    case SkillType::Influence:
      return std::make_shared<InfluenceSkill>();
    case SkillType::Cooldown:
      return std::make_shared<CooldownSkill>();
    case SkillType::Duration:
      return std::make_shared<DurationSkill>();
    case SkillType::Velocity:
      return std::make_shared<VelocitySkill>();
    case SkillType::Damage:
      return std::make_shared<DamageSkill>();
    case SkillType::None:
      break;
  }
  // Reached for None and for a value outside the enum, so test the result before using it.
  return nullptr;
}

}  // namespace quarnix
