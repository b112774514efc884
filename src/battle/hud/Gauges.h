#pragma once

#include "engine/graphics/Picture.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace quarnix {

class Image;
class Label;
class Slider;

/// The health bar that goes with the hero, and the cooldown of their weapon under it.
class SPlayerGause : public Component {
 public:
  Ref<Slider> healthBar, skillCooldown;
  Ref<Image> healthImage;
  Picture fullHealth, midHealth, lowHealth;
  /// Design pixels above the hero's feet.
  float offsetY = 0;
  /// False where the hero never leaves the middle of the screen.
  bool updatePosition = false;

  void SetupHealthBar(float maxHealth, SceneObject& player);
  float MaxHealth() const;
  void SetMaxHealth(float maxHealth);
  void SetHealth(float health);
  void SetPosition();
  /// Fills the cooldown bar over that much game time.
  void StartCooldownAnimation(float duration);

 private:
  void OnAfterFrame() override;
  void SetupHealthColor();

  Ref<SceneObject> player_;
  TweenHandle cooldown_;
};

/// The experience towards the run's next level.
class SExpGause : public Component {
 public:
  Ref<Slider> expBar;
  Ref<Label> levelDisplay;

  void SetupExpBar(float maxExp);
  void SetExp(float exp);
  void SetLevel(int level);
};

class SBossHealthBar : public Component {
 public:
  Ref<Slider> healthBar;

  void SetMaxValue(float maxHealth);
  void SetValue(float health);
};

}  // namespace quarnix
