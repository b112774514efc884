/*
 * Decides where the icons of a reward fly and how many there are, and sends them off together with
 * the event that moves the matching counter or tab. A claim walks through the displayed tiles and
 * counts from the cached values to those saved at launch. The cache must therefore be filled
 * before the rewards are stored, and the claim started after.
 */
#include "ui/reward/RewardFlight.h"

#include "core/GameEvent.h"
#include "data/SDataController.h"
#include "data/save/ProgressionData.h"
#include "engine/widgets/Widget.h"

namespace quarnix {

CounterValues CounterValues::Saved() {
  const SDataController& data = ServiceAccess::DataController();
  return {data.Coin(), data.Gem(), data.Enegy(), data.UserExp(), data.GetPlayerData().level};
}

std::optional<RewardFlight> RewardFlight::Of(CollectibleType type, int amount, Picture icon) {
  constexpr int kMostIcons = 8;
  // One icon for each piece, up to 8: 3 tickets send 3 icons and 20 send 8. For an amount of 0
  // there is still a flight, with no icons, and Launch raises its event all the same.
  const int oneEach = std::min(amount, kMostIcons);
  const auto to = [&](ResourceID target, int icons) { return RewardFlight{type, icon, target, icons}; };
  // The switch runs on the plain ID, because equipment, blueprints and materials are told apart by
  // IReward constants.
  switch (ToInt(type)) {
    case ToInt(CollectibleType::Coin):
      // The counters get the full 8 icons whatever the amount, so a single coin sends 8 too.
      return to(ResourceID::Coin, kMostIcons);
    case ToInt(CollectibleType::Gem):
      return to(ResourceID::Gem, kMostIcons);
    case ToInt(CollectibleType::UserExp):
      return to(ResourceID::UserExp, kMostIcons);
    case ToInt(CollectibleType::Enegy):
      return to(ResourceID::Enegy, kMostIcons);
    case ToInt(CollectibleType::Ticket):
      return to(ResourceID::TalentState, oneEach);
    case ToInt(CollectibleType::EpicChestKey):
    case ToInt(CollectibleType::NormalChestKey):
      return to(ResourceID::ShopState, oneEach);
    case IReward::kEquipmentID:
      return to(ResourceID::HeroState, 1);
    case IReward::kBlueprintID:
    case IReward::kMaterialID:
      return to(ResourceID::HeroState, oneEach);
    default:
      return std::nullopt;
  }
}

void RewardFlight::Launch(SCollectibleEffectController& spawner, Vec2 start, const CounterValues& from,
                          const CounterValues& to) const {
  spawner.StartCollectibleEffect(icon, target, start, icons);
  const GameEvent& events = ServiceAccess::Events();
  switch (target) {
    case ResourceID::Coin:
      return events.OnCoinCountAnimationTriggered(from.currentCoin, to.currentCoin);
    case ResourceID::Gem:
      return events.OnGemCountUpAnimationTriggered(from.currentGem, to.currentGem);
    case ResourceID::Enegy:
      return events.OnEnegyCountAnimationTriggered(from.currentEnegy, to.currentEnegy);
    case ResourceID::UserExp:
      // Unlike the other counters, experience is given its old amount and old level, and no new
      // value.
      return events.OnExpCountAnimationTriggered(from.currentUserExp, from.currentLevel);
    default:
      return events.TriggerResourceAnimation(target);
  }
}

void RewardFlight::LaunchFrom(const SCollectibleItem& tile, DisplayMode mode,
                              SCollectibleEffectController& spawner, const CounterValues& from) const {
  const Vec2 start =
      mode == DisplayMode::RewardSummary ? Widget::Of(tile.Object()).Place() : spawner.Center();
  Launch(spawner, start, from, CounterValues::Saved());
}

void ResourceAnimationController::StartClaimRewardAnimation() {
  OnAnimationStart();
  bool wait = false;
  for (const Ref<SCollectibleItem>& tile : displayedItems) {
    const auto flight = RewardFlight::Of(tile->collectibleType, tile->amount, tile->Icon());
    // Materials have a flight of their own, but this claim leaves them out, so a claim of nothing
    // else ends at once.
    if (!flight || flight->IsMaterial()) continue;
    flight->LaunchFrom(*tile, displayMode, *collectibleEffectController, cached_);
    wait = true;
  }
  // The end is raised in either case: 1.4 game seconds later if something flew, and otherwise
  // before this method returns. Listeners have to be attached before the call.
  if (wait) {
    DelayCall({this, [this] { OnAnimationEnded(); }}, kClaimLength);
  } else {
    OnAnimationEnded();
  }
}

}  // namespace quarnix
