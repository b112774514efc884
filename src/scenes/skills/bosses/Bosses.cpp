/*
 * Lists the bosses as chains of attacks, one function for each boss, and hands those functions out
 * as templates. Making the list builds nothing: a boss is put together when its template is called
 * with a scene.
 */
#include "scenes/skills/bosses/Bosses.h"

#include "scenes/skills/bosses/BossDesign.h"

namespace quarnix {
namespace {

Ref<SNewBoss> Ramhorn(Scene& scene) {
  return BossDesign(scene, "Ramhorn", "bosses/ramhorn").Charge().RunAround().Boss();
}

Ref<SNewBoss> BogToad(Scene& scene) {
  return BossDesign(scene, "BogToad", "bosses/bog_toad").BouncingFireballs("attack").Poison("attack2").Boss();
}

Ref<SNewBoss> MagmaGolem(Scene& scene) {
  return BossDesign(scene, "MagmaGolem", "bosses/magma_golem")
      .FireRings("attack")
      .Charge()
      .FireRings("attack2")
      .Boss();
}

Ref<SNewBoss> TideKraken(Scene& scene) {
  return BossDesign(scene, "TideKraken", "bosses/tide_kraken")
      .Waves("attack")
      .Poison("attack2")
      .Waves("attack2")
      .Boss();
}

// IceBombs has to stay at the end of the chain, so a further band for this boss goes in before it.
Ref<SNewBoss> FrostYeti(Scene& scene) {
  return BossDesign(scene, "FrostYeti", "bosses/frost_yeti").IcyCharge().IceBombs("attack2").Boss();
}

Ref<SNewBoss> StormEmpress(Scene& scene) {
  return BossDesign(scene, "StormEmpress", "bosses/storm_empress")
      .Thunder("attack")
      .FireRings("attack2")
      .Boss();
}

Ref<SNewBoss> SiegeCrab(Scene& scene) {
  return BossDesign(scene, "SiegeCrab", "bosses/siege_crab")
      .ThrownBombs("attack")
      .Charge()
      .BouncingBombs()
      .Boss();
}

// Three attacks share the figure's two clips, so both flames play "attack2" and differ by their
// skill type.
Ref<SNewBoss> EmberDragon(Scene& scene) {
  return BossDesign(scene, "EmberDragon", "bosses/ember_dragon")
      .BouncingFireballs("attack")
      .Flame("attack2", BossSkillType::FlameThrower)
      .Flame("attack2", BossSkillType::FlameThrowerControlAnimation)
      .Boss();
}

Ref<SNewBoss> Overmind(Scene& scene) {
  return BossDesign(scene, "Overmind", "bosses/overmind")
      .Cannon("attack")
      .Thunder("attack2")
      .BouncingBombs()
      .Boss();
}

Ref<SNewBoss> VoidTyrant(Scene& scene) {
  return BossDesign(scene, "VoidTyrant", "bosses/void_tyrant")
      .FireRings("attack")
      .Waves("attack2")
      .Thunder("attack")
      .Boss();
}

}  // namespace

// The position in this list is what a timeline's number refers to. Add a new boss at the end: put
// in before MagmaGolem, it would answer to MagmaGolem's number and shift those after it.
std::vector<Template<SNewBoss>> BossTemplates() {
  return {Ramhorn,      BogToad,   MagmaGolem,  TideKraken, FrostYeti,
          StormEmpress, SiegeCrab, EmberDragon, Overmind,   VoidTyrant};
}

}  // namespace quarnix
