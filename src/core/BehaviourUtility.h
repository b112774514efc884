#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/config/EquipmentType.h"
#include "data/reward/Collectible.h"
#include "engine/math/Random.h"
#include "engine/scene/SceneObject.h"

namespace quarnix {
enum class Anchor : std::uint8_t;
/// One of the nine points of its parent that a widget can keep to.
using AnchorPreset = Anchor;
}  // namespace quarnix

/// Small operations that many features share. Their draws come from the rules' generator.
namespace quarnix::BehaviourUtility {

/// `t` is clamped to the curve.
Vec3 GetPointInBezier(Vec3 start, Vec3 startHandle, Vec3 destinationHandle, Vec3 destination, float t);

/// True with a chance of `rate` percent. A fractional rate below 0.1 is never met.
bool GetTrueByRate(int rate);
bool GetTrueByRate(float rate);

/// One element of a list that is not empty.
template <class List>
auto Random(const List& list) {
  return RulesRandom().Pick(list);
}

/// Moves every element to another place: the new order is always one cycle of the old.
template <class List>
void Shuffle(List& list) {
  for (int i = static_cast<int>(list.size()) - 1; i > 0; --i) {
    std::iter_swap(list.begin() + i, list.begin() + RulesRandom().Range(0, i));
  }
}

/// Copies of the collectibles, as rewards.
RewardList ToIRewardList(const std::vector<Collectible>& collectibles);
std::optional<Collectible> GetCollectible(const std::vector<Collectible>& collectibles, CollectibleType type);
bool Has(const std::vector<Collectible>& collectibles, CollectibleType type);

/// True where an item's power counts as health, and false where it counts as damage.
constexpr bool CheckTypeEquipment(EquipmentCategory type) {
  return type < EquipmentCategory::Weapon || type > EquipmentCategory::Belt;
}

/// The pieces between the separators, empty ones included.
std::vector<std::string> Split(std::string_view text, char separator);

/// The integers of a text such as "1 -2 30", and none for an empty text. Throws `std::invalid_argument` at a
/// piece that is no integer.
std::vector<int> ResolveData(std::string_view dataString);

void SetAnchorPreset(SceneObject& rectangle, AnchorPreset anchorPreset);

/// The first such component on an active descendant, never on the object itself.
template <class T>
T* GetComponentInChildrenOnly(const SceneObject& object) {
  for (const SceneObject* child : object.Children()) {
    if (!child->IsActive()) continue;
    if (T* found = child->Get<T>()) return found;
    if (T* found = GetComponentInChildrenOnly<T>(*child)) return found;
  }
  return nullptr;
}

/// Logs who did it, so that a game that stays paused can be traced.
void SetTimeScale(std::string_view caller, int timeScaleValue);
void SetTimeScale(const Component& caller, int timeScaleValue);

}  // namespace quarnix::BehaviourUtility
