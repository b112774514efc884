/*
 * Sets up the battle's side of the main scene: collisions, the hero, explosions, the indicators
 * for chests, the enemy catalogue and the fallen figures. BuildCombat runs the steps in order and
 * stores the hero and the explosion spawner in the game instance. Much of what it hands out is
 * builders, not finished objects.
 */
#include "scenes/battle/combat/Combat.h"

#include "battle/alien/SObjectPrefabs.h"
#include "battle/feedback/ObjectIndicatorController.h"
#include "battle/player/SPlayer.h"
#include "engine/physics/Physics.h"
#include "engine/widgets/Image.h"
#include "scenes/MainScene.h"
#include "scenes/battle/combat/AlienTemplates.h"
#include "scenes/battle/combat/CollisionMatrix.h"
#include "scenes/battle/combat/CombatEffects.h"
#include "scenes/battle/combat/PlayerTemplate.h"
#include "scenes/skills/bosses/Bosses.h"
#include "scenes/skills/bosses/Hazards.h"

namespace quarnix {
namespace {

// Returns a builder that runs later and perhaps many times, so the picture is captured by value; a
// reference to the parameter would dangle by then.
Template<ObjectIndicatorBehav> IndicatorTemplate(Picture chest) {
  return [chest](Scene& scene) {
    SceneObject& object = scene.Create("Indicator");
    const auto indicator = object.Add<ObjectIndicatorBehav>();
    indicator->rectTransform = object.Add<Widget>(Box{.size = Vec2(208)});

    // The arrow is pinned to the top of this group, and the group is what the indicator holds as
    // arrowTransform. Turning it swings the arrow round the rim, while the bubble, which isn't
    // inside it, stays upright.
    const auto dial = AddGroup(object, "Arrow");
    AddImage(dial, "effects/indicator_arrow", {.anchor = Anchor::Top, .size = Vec2(64)});
    indicator->arrowTransform = dial->Object();

    const auto bubble = AddImage(object, "effects/indicator_bubble", {.size = Vec2(112)});
    AddImage(bubble, chest, {.offset = {0, 6}, .size = Vec2(88)});
    indicator->indicatorIcon = bubble->Object();
    return indicator;
  };
}

void BuildIndicators(Scene& scene, SceneObject& player) {
  const auto indicators = scene.Create("ObjectIndicatorController").Add<ObjectIndicatorController>();
  indicators->skillChestIndicatorPrefab = IndicatorTemplate("props/skill_chest");
  indicators->coinChestIndicatorPrefab = IndicatorTemplate("props/coin_chest");
  indicators->player = player;
}

/// The middle, a ring of six around it and a wider ring of six between those.
std::vector<Vec3> BombPattern() {
  std::vector<Vec3> spots{Vec3(0)};
  // Even steps give the inner ring, at radius 1.6 and 0, 60, 120 degrees and so on; odd steps give
  // the outer one, at 2.8 and 30, 90, 150. With the middle that makes 13 spots.
  for (int i = 0; i < 12; ++i) spots.push_back(DirectionOf(30.0f * float(i)) * (i % 2 == 0 ? 1.6f : 2.8f));
  return spots;
}

void BuildObjectPrefabs(Scene& scene) {
  const auto prefabs = scene.Create("ObjectPrefabs").Add<SObjectPrefabs>();
  prefabs->alienAnimation = AlienFigures();
  prefabs->bossPrefabs = BossTemplates();
  prefabs->alienFireball = hazards::AlienFireball;
  prefabs->miniBossFireball = hazards::MiniBossFireball;
  scene.Create("PositionPattern").Add<SPositionPattern>(BombPattern());
}

}  // namespace

void BuildCombat(MainScene& main) {
  SetCollisionMatrix(GetPhysics());
  main.game->player = BuildPlayer(main.scene);
  main.game->explosionSpawner = MakeExplosionSpawner();
  // Needs the hero, so it comes after BuildPlayer.
  BuildIndicators(main.scene, main.game->player->Object());
  BuildObjectPrefabs(main.scene);
  BuildFallenFigures(main.scene);
}

}  // namespace quarnix
