#pragma once

#include <array>

#include "core/BehaviourCore.h"
#include "data/config/BattleTypes.h"
#include "engine/audio/AudioClip.h"

namespace quarnix {

class Item;
class SphereCollider;

/// Keeps track of the pickups of which a run gives only so many. Both arrays go by ItemType.
class ICollectibleCounter {
 public:
  static constexpr int kItemTypeCount = 5;

  /// How many of a kind may lie on the field at once.
  static constexpr int MaxAmountOf(ItemType type) {
    return type == ItemType::Magnet || type == ItemType::Health ? 2 : 1;
  }

  /// Makes the kind unavailable if that many of it lie on the field.
  virtual void CheckItemAvailable(ItemType type, int maxAmount) = 0;

  std::array<int, kItemTypeCount> NumberOfItems{};
  std::array<bool, kItemTypeCount> ItemAvailable{};

 protected:
  ~ICollectibleCounter() = default;
};

/// Moves an item. It is enabled only while there is something to do, so the hundreds of orbs that lie still
/// are never stepped.
class ItemMotion : public Component {
 public:
  Ref<Item> item;

  /// Gives the item's overlap collider that long to find it a free spot, and then switches the collider off.
  void Settle(float seconds);
  /// A hop by that offset, and from there straight to the hero.
  void Fly(Vec3 hop);

 private:
  enum class Phase : std::uint8_t { Settling, Hopping, Homing };

  void OnFrame() override;
  void Begin(Phase phase, float seconds);
  void ActiveTrigger() { phase_ = Phase::Homing; }

  Phase phase_ = Phase::Settling;
  float secondsLeft_ = 0;
  Vec3 hopStart_{0}, hopEnd_{0};
};

/// Anything that the hero can pick up. The magnet makes it hop away and then home in.
class Item : public BehaviourCore {
 public:
  /// Does nothing to an item that is on its way already.
  void ActiveTransition();
  /// Takes the item out of the way of other items and of the walls, or puts it back.
  void SetSolid(bool solid);
  /// Units a second, while it homes in.
  virtual float Speed() const { return 12; }

  Ref<ItemMotion> motion;
  /// Keeps lying items apart and inside the walls. It needs a body beside it.
  Ref<SphereCollider> preventOverlapCollider;
  /// Above 0, the item is solid only for this long after it has dropped.
  float settleSeconds = 0;
  bool transitionOnEnable = false;
  AudioClip pickUpAudio;
  /// Empty for an item that was not placed by the drops.
  Ref<ICollectibleCounter> collectibleCounter;

 protected:
  virtual void OnPlayerCollided() { AudioPickUp(); }
  void AudioPickUp() const;
  void OnEnabled() override;

 private:
  void OnTriggerEnter(Collider& other) override;
  void BeginTriggered();

  bool triggerTransition_ = false;
};

/// An item that counts against its kind's limit while it lies on the field.
class LimitedItem : public Item {
 protected:
  explicit LimitedItem(ItemType type) : type_(type) {}

 private:
  void OnEnabled() override;
  void OnDisabled() override;

  ItemType type_;
};

/// Spins an item's picture about the vertical axis. Since pictures face the camera, the turn shows as a
/// narrowing, with a bob to go with it.
class ItemRotation : public Component {
 public:
  enum class RotationType : std::uint8_t { Medium, Slow };

  RotationType rotationType = RotationType::Medium;
  /// The share of its width that the picture keeps when seen from the side.
  float thickness = 1;
  float bobHeight = 0;

 private:
  void OnCreated() override { restPosition_ = Object().LocalPosition(); }
  void OnFrame() override;

  Vec3 restPosition_{0};
};

}  // namespace quarnix
