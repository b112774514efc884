/*
 * Carries the templates from the arena's setup to the skills' constructors, each typed by the
 * class of the object it makes.
 */
#pragma once

#include "engine/scene/Template.h"

namespace quarnix {

// Declaring the classes is enough to name their templates, so this header includes none of theirs.
// Code that uses a spawned object needs that object's own header.
class SAlienBouncyBall;
class SAnvil;
class SBoomerang;
class SBouncyBall;
class SChaosMeteor;
class SDagger;
class SDrillkBullet;
class SDrone;
class SEvolutionBoomerang;
class SEvolutionDrill;
class SExplosionRocket;
class SGuardianRotator;
class SHammer;
class SLasso;
class SLazeBullet;
class SMagneticFX;
class SRocketEvolution;
class SRocketFX;
class SSplitableDagger;
class SThroughAliensBullet;
class SThunderFX;

/// The templates of everything that the hero's skills put into the arena. A skill copies those that it needs.
struct ISkillBulletReferences {
  // Both members have one class, so the compiler will not notice if they are swapped.
  Template<SDagger> Dagger, Shuriken;
  Template<SSplitableDagger> SplitableDagger, SplitableShuriken;
  Template<SLasso> Lasso;
  Template<SLazeBullet> LazeBullet;
  Template<SThroughAliensBullet> ThroughAliensBullet;
  Template<SChaosMeteor> ChaosMeteor;

  // The ball and its evolution are different classes, so neither template can stand in for the
  // other.
  Template<SAlienBouncyBall> Ball;
  Template<SBouncyBall> EvolutionBall;
  Template<SDrillkBullet> DrillBullet;
  Template<SEvolutionDrill> EvolutionDrill;
  Template<SBoomerang> Boomerang;
  Template<SEvolutionBoomerang> EvolutionBoomerang;
  Template<SHammer> Hammer;
  Template<SAnvil> Anvil;
  Template<SExplosionRocket> ExplosionRocket;
  Template<SRocketEvolution> EvolutionRocket;

  Template<SGuardianRotator> GuardianRotator;
  // Again one class, so only the member's name tells the drones apart.
  Template<SDrone> WhiteDrone, BlackDrone;
  Template<SRocketFX> RocketFx;

  Template<SThunderFX> ThunderFx;
  Template<SMagneticFX> MagneticFx;
};

}  // namespace quarnix
