#pragma once

#include "battle/feedback/SDamageImage.h"
#include "core/ClassInstanceCore.h"
#include "core/Pool.h"

namespace quarnix {

/// Shows the damage of every hit over the alien that took it, and every heal over the hero.
class DamagePopupController : public ClassInstanceCore {
 public:
  void Init();
  void CreateObjects();

  Template<SDamageImage> damageImagePrefab, recoveryImagePrefab;
  std::vector<NumberSprite> numberSprites;
  Color recoveryColor;
  /// The colours of a hit of the hero's base damage and of one eight times as hard.
  Color lowestValue, higestValue;
  Vec3 offset{0, 1, 0};

 private:
  void SpawnText(Vec3 position, float value);
  void SpawnRecoveryText(float previousHealth, float newHealth, float amount);
  void Show(SDamageImage& image, Vec3 localPosition, float value, Color color, float haste = 1) const;

  UDynamicPool<SDamageImage> damageImagePool_, recoveryImagePool_;
  float baseDamage_ = 0, maxDamage_ = 0;
  int hitsShowing_ = 0;
};

}  // namespace quarnix
