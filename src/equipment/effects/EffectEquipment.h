#pragma once

#include <memory>

#include "core/ClassInstanceCore.h"
#include "data/config/EquipmentType.h"
#include "equipment/effects/EffectObjects.h"

namespace quarnix {

class PlayerProperties;
class SPlayer;

/// What one worn item does for the hero beyond its power. A new one is made whenever the hero's numbers are
/// rebuilt, and is kept only if it registers a part to play in the run.
class EffectEquipment : public ClassInstanceCore, public std::enable_shared_from_this<EffectEquipment> {
 public:
  EffectEquipment();
  virtual ~EffectEquipment() = default;

  /// Empty for a number that is no kind of item.
  static std::shared_ptr<EffectEquipment> GetEffectByType(EquipmentType type);

  /// Applies what each rarity up to that of the tier adds, lowest first.
  void ApplyTier(int tier);

  void Init(const IEffectObjectReferences& references) { effectObjectReferences_ = &references; }
  /// These two run as a run starts.
  virtual void SubscribeListener() {}
  virtual void InstantiateEffectObject() {}
  /// Makes a living effect deaf to the run. One that is dropped loses its listeners anyway.
  void UnSubscribeListener();

 protected:
  /// What Good, Better, Epic, Legend and God each add to the rarity below.
  virtual void Tier2() {}
  virtual void Tier3() {}
  virtual void Tier4() {}
  virtual void Tier5() {}
  virtual void Tier6() {}

  /// Joins the effects that take part in the run.
  void Register();
  const IEffectObjectReferences& Templates() const { return *effectObjectReferences_; }
  Ref<SEffectController> AttachToFollower(const Template<SEffectController>& look) const;
  /// Whether the run's latest kill completes another so many.
  static bool IsKillMilestone(int kills);

  SPlayer& player;
  PlayerProperties& playerProperties;

 private:
  const IEffectObjectReferences* effectObjectReferences_ = nullptr;
};

/// Gloves and belts, which all raise the damage alike at Better and at God.
class DamageItemEffect : public EffectEquipment {
  void Tier3() final;
  void Tier6() final;
};

/// The health, in percent, that an item adds at Better and again at God.
struct HealthBonuses {
  int better, god;
};

inline constexpr HealthBonuses kUsualHealthBonuses{10, 15}, kSuitHealthBonuses{15, 20};

/// Helmets, suits and boots.
class HealthItemEffect : public EffectEquipment {
 protected:
  explicit HealthItemEffect(HealthBonuses bonuses = kUsualHealthBonuses) : bonuses_(bonuses) {}

 private:
  void Tier3() final;
  void Tier6() final;

  HealthBonuses bonuses_;
};

}  // namespace quarnix
