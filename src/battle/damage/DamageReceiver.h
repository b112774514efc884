#pragma once

#include <optional>

#include "battle/stats/CharacterProperties.h"
#include "engine/scene/Event.h"

namespace quarnix {

class PlayerProperties;

/// What a killing hit tells its victim: whether a mini boss leaves its chest. Most hits say nothing.
using DamageMessage = std::optional<bool>;

/// The one way in which a character loses health.
class DamageReceiver {
 public:
  explicit DamageReceiver(CharacterProperties& properties) : characterProperties_(properties) {}
  virtual ~DamageReceiver() = default;

  /// True only for the hit that kills.
  virtual bool TakeDamage(float damage, DamageMessage message = {});

  /// Once per life.
  Callback<DamageMessage> OnCharacterDie;
  /// At every attempt, even while the character cannot be hurt.
  Event<> OnDamageLogicInvoked;
  /// With the health that was taken.
  Event<float> OnCharacterTakeDamage;

  bool isAttackable = true;
  /// A barrier is up. It takes the attempt at which it is lowered, too.
  bool isShielded = false;
  /// Set by death. Clearing it starts a new life.
  bool dieFlag = false;
  /// What the last hit took.
  float totalDamage = 0;

 private:
  /// The least that a hit takes, whatever the armour.
  virtual float MinimumDamage() const { return 3; }
  bool TriggerDamageLogic(float damage, DamageMessage message);

  CharacterProperties& characterProperties_;
};

/// Takes the hero's bonus against mini bosses on top of every hit.
class BossDamageReceiver final : public DamageReceiver {
 public:
  BossDamageReceiver(CharacterProperties& properties, const PlayerProperties& player)
      : DamageReceiver(properties), playerProperties_(player) {}

  bool TakeDamage(float damage, DamageMessage message = {}) override;

 private:
  const PlayerProperties& playerProperties_;
};

/// Every hit takes at least the chapter's number.
class PlayerDamageReceiver final : public DamageReceiver {
 public:
  using DamageReceiver::DamageReceiver;

  bool TakeDamage(float damage, DamageMessage message = {}) override;

 private:
  float MinimumDamage() const override;
};

}  // namespace quarnix
