#pragma once

#include "engine/scene/Template.h"

namespace quarnix {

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
  Template<SDagger> dagger, shuriken;
  Template<SSplitableDagger> splitableDagger, splitableShuriken;
  Template<SLasso> lasso;
  Template<SLazeBullet> lazeBullet;
  Template<SThroughAliensBullet> throughAliensBullet;
  Template<SChaosMeteor> chaosMeteor;

  Template<SAlienBouncyBall> ball;
  Template<SBouncyBall> evolutionBall;
  Template<SDrillkBullet> drillBullet;
  Template<SEvolutionDrill> evolutionDrill;
  Template<SBoomerang> boomerang;
  Template<SEvolutionBoomerang> evolutionBoomerang;
  Template<SHammer> hammer;
  Template<SAnvil> anvil;
  Template<SExplosionRocket> explosionRocket;
  Template<SRocketEvolution> evolutionRocket;

  Template<SGuardianRotator> guardianRotator;
  Template<SDrone> whiteDrone, blackDrone;
  Template<SRocketFX> rocketFx;

  Template<SThunderFX> thunderFx;
  Template<SMagneticFX> magneticFx;
};

}  // namespace quarnix
