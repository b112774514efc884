#pragma once

#include "core/BehaviourCore.h"
#include "core/Tag.h"
#include "engine/audio/AudioClip.h"

namespace quarnix {

class DamageReceiver;
class SMovement;

/// One alien's clock for one kind of field, which hurts it at intervals while it stands inside.
class SBaseDpsReceiver {
 public:
  std::string_view ZoneTag() const { return zoneTag_; }
  float DamageInterval() const { return damageInterval_; }

  virtual void OnZoneEnter() {}
  virtual void OnZoneExit() {}
  /// Ticks if the interval is over.
  void Stay(DamageReceiver& receiver);

 protected:
  SBaseDpsReceiver(std::string_view zoneTag, float damageInterval)
      : zoneTag_(zoneTag), damageInterval_(damageInterval) {}
  ~SBaseDpsReceiver() = default;

  virtual void OnZoneStay(DamageReceiver& receiver);

 private:
  virtual float Power() const = 0;

  std::string_view zoneTag_;
  float damageInterval_;
  /// The game time of the next tick.
  double inzoneTime_ = 0;
};

class SAuraDpsReceiver final : public SBaseDpsReceiver {
 public:
  SAuraDpsReceiver() : SBaseDpsReceiver(Tag::AURA_FIELD, 0.2f) {}

  /// Fixed when the alien is first shown.
  float power = 0;

 private:
  float Power() const override { return power; }
};

class SBurningDpsReceiver final : public SBaseDpsReceiver {
 public:
  SBurningDpsReceiver() : SBaseDpsReceiver(Tag::BURNING_FIELD, 0.2f) {}

 private:
  float Power() const override;
};

class SAmaterasuDpsReceiver final : public SBaseDpsReceiver {
 public:
  SAmaterasuDpsReceiver() : SBaseDpsReceiver(Tag::AMATERATSU, 0.04f) {}

 private:
  float Power() const override;
};

/// Also crackles, and slows the alien once the field has evolved.
class SMagneticfieldDpsReceiver final : public SBaseDpsReceiver {
 public:
  SMagneticfieldDpsReceiver() : SBaseDpsReceiver(Tag::MAGNETIC_FIELD, 0.5f) {}

  void OnZoneEnter() override;
  void OnZoneExit() override;

  /// Without one the alien is never slowed.
  Ref<SMovement> movement;
  AudioClip hitEnemy;

 private:
  float Power() const override;
  void OnZoneStay(DamageReceiver& receiver) override;
};

/// Hands an alien's contacts to the receiver of the field that it touches. They share this one component
/// because every contact of a horde goes to every component of its aliens.
class SDpsReceiver : public BehaviourCore {
 public:
  /// Handed over by the alien, which owns it.
  DamageReceiver* damageReceiver = nullptr;
  SMagneticfieldDpsReceiver magneticField;

 private:
  void OnCreated() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerLeave(Collider& other) override;

  /// None if the collider is no field.
  SBaseDpsReceiver* ReceiverFor(const Collider& other);

  SAuraDpsReceiver aura_;
  SBurningDpsReceiver burning_;
  SAmaterasuDpsReceiver amaterasu_;
};

}  // namespace quarnix
