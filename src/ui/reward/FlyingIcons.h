#pragma once

#include "core/BehaviourCore.h"
#include "data/config/CollectibleType.h"
#include "engine/graphics/Picture.h"
#include "engine/scene/Template.h"

namespace quarnix {

class Canvas;
class Image;
class Widget;

/// The counters and tabs of the home screen that rewards fly to.
enum class ResourceID {
  Coin,
  Gem,
  DailyQuest,
  Ticket,
  PiggyBank,
  HeroState,
  TalentState,
  TrialState,
  ShopState,
  UserExp,
  Null,
  Enegy,
};
inline constexpr int kResourceIDCount = int(ResourceID::Enegy) + 1;

/// The sorting order of flying icons and of what they land on, while a reward shows.
inline constexpr int kLiftedOrder = 4;

/// Marks its widget as the place where a target's icons land.
class SResourceDestination : public BehaviourCore {
 public:
  ResourceID resourceID = ResourceID::Null;

 private:
  void OnFirstFrame() override;
  void Record();
};

/// Offers the canvas that lifts a target above the reward panel.
class SResourceDestinationCanvas : public BehaviourCore {
 public:
  ResourceID resourceID = ResourceID::Null;
  Ref<Canvas> canvas;

 private:
  void OnFirstFrame() override;
};

/// One icon that bursts out of a place, flies to its destination and is destroyed there.
class SCollectibleEffectIcon : public BehaviourCore {
 public:
  Ref<Canvas> canvas;
  Ref<Image> icon;
  Vec2 startPosition{0}, destination{0};

  void SetIcon(Picture picture);
  void MoveToTop();
  void StartFlyingAnimation(bool straightToDestination);
};

/// Makes bursts of flying icons. Positions are the places of widgets.
class SCollectibleEffectController : public BehaviourCore {
 public:
  Template<SCollectibleEffectIcon> iconPrefab;
  Ref<Widget> center;

  Vec2 Center() const;

  void StartCollectibleEffect(Picture icon, Vec2 startPosition, Vec2 destination, SceneObject& container,
                              int number, bool flyStraightToDestination = false);
  void StartCollectibleEffect(CollectibleType type, Vec2 startPosition, Vec2 destination,
                              SceneObject& container, int number, bool flyStraightToDestination = false);
  void StartCollectibleEffect(Picture icon, ResourceID destinationID, Vec2 startPosition, int number,
                              bool flyStraightToDestination = false);
  void StartCollectibleEffect(CollectibleType type, ResourceID destinationID, Vec2 startPosition, int number,
                              bool flyStraightToDestination = false);
};

}  // namespace quarnix
