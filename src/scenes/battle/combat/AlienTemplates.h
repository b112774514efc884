#pragma once

#include <vector>

#include "engine/animation/Rig.h"
#include "engine/scene/Scene.h"

namespace quarnix {

class SAlien;
class SItemChest;
class SMiniBoss;
class SphereCollider;

/// These three start hidden, and get their figure and numbers from a spawner.
Ref<SAlien> BuildAlien(Scene& scene);
Ref<SAlien> BuildLinearMoveAlien(Scene& scene);
Ref<SMiniBoss> BuildMiniBoss(Scene& scene);

Ref<SItemChest> BuildItemChest(Scene& scene);

/// The figures, in the order in which the chapters' timelines number them.
std::vector<Rig> AlienFigures();

/// Gives an alien the solid sphere at which it is hit, and lets fields hurt it.
Ref<SphereCollider> AddHitSphere(SAlien& alien, float radius);
/// Lets an alien hurt the hero by touch.
void AddContactAttack(SAlien& alien);

}  // namespace quarnix
