#pragma once

#include <optional>

#include "core/ClassInstanceCore.h"
#include "ui/reward/FlyingIcons.h"
#include "ui/reward/RewardTiles.h"

namespace quarnix {

enum class DisplayMode {
  /// Lists the rewards, waits for Continue, and then flies them.
  RewardSummary,
  /// Flies them at once from the middle of the screen.
  RewardAnimationOnly,
};

/// How long after a claim its icons have landed and its counters have counted up.
inline constexpr Wait kClaimLength = GameSeconds(1.4f);

/// What the home screen's counters show.
struct CounterValues {
  int currentCoin = 0, currentGem = 0, currentEnegy = 0, currentUserExp = 0, currentLevel = 0;

  static CounterValues Saved();
};

/// The icons of one reward on their way to the home screen.
struct RewardFlight {
  /// The reward's ID.
  CollectibleType type;
  Picture icon;
  ResourceID target;
  int icons;

  /// None for a reward that has nowhere to land.
  static std::optional<RewardFlight> Of(CollectibleType type, int amount, Picture icon);

  bool IsMaterial() const { return ToInt(type) == IReward::kMaterialID; }
  /// Sends the icons off, and has their counter count up or their tab pulse.
  void Launch(SCollectibleEffectController& spawner, Vec2 start, const CounterValues& from,
              const CounterValues& to) const;
  /// For a reward that is saved already: from its tile in a summary, and otherwise from the middle.
  void LaunchFrom(const SCollectibleItem& tile, DisplayMode mode, SCollectibleEffectController& spawner,
                  const CounterValues& from) const;
};

/// The claim's flight without the reward panel, for a popup that shows a strip of its own.
class ResourceAnimationController : public ClassInstanceCore {
 public:
  DisplayMode displayMode = DisplayMode::RewardSummary;
  Ref<SCollectibleEffectController> collectibleEffectController;
  std::vector<Ref<SCollectibleItem>> displayedItems;
  Event<> OnAnimationStart, OnAnimationEnded;

  /// Call it before the rewards are stored.
  void CachedCurrentCollectibleResource() { cached_ = CounterValues::Saved(); }
  void StartClaimRewardAnimation();

 private:
  CounterValues cached_;
};

}  // namespace quarnix
