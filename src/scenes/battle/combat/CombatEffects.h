#pragma once

#include <memory>

namespace quarnix {

class DamagePopupController;
class ExplosionSpawner;
class ParticleController;
class Scene;

/// Each comes with its templates and looks, and still needs its `Init`.
std::shared_ptr<ExplosionSpawner> MakeExplosionSpawner();
std::shared_ptr<DamagePopupController> MakeDamagePopupController();
std::shared_ptr<ParticleController> MakeParticleController();
void BuildFallenFigures(Scene& scene);

}  // namespace quarnix
