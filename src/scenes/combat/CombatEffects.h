#pragma once

#include <memory>

namespace quarnix {

class DamagePopupController;
class ExplosionSpawner;
class ParticleController;

/// Each comes with its templates and looks, and still needs its `Init`.
std::shared_ptr<ExplosionSpawner> MakeExplosionSpawner();
std::shared_ptr<DamagePopupController> MakeDamagePopupController();
std::shared_ptr<ParticleController> MakeParticleController();

}  // namespace quarnix
