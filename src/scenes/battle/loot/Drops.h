#pragma once

#include <memory>

#include "engine/scene/Ref.h"

namespace quarnix {

class CollectibleController;
class SPlayer;
class SSkillChest;
class Scene;
class SceneObject;

/// The drops of a run, with the templates of all pickups.
std::shared_ptr<CollectibleController> MakeCollectibleController();

/// The arena's chest of coins. It starts hidden.
Ref<SSkillChest> BuildCoinChest(Scene& scene);

void AddMagnet(SPlayer& player);

/// The beginners' healing, whose two minutes count from when the parent is switched on.
void AddHealthItemSpawner(SceneObject& parent, SPlayer& player);

}  // namespace quarnix
