#pragma once

#include <map>
#include <vector>

#include "core/ClassInstanceCore.h"
#include "ui/popup/SPopupMenu.h"
#include "ui/reward/FlyingIcons.h"

namespace quarnix {

/// Which collectible is to fly where, in the order of adding.
using FlyingEffects = std::vector<std::pair<CollectibleType, ResourceID>>;

/// Takes its turn in the home screen's queue to fly in what the last run earned.
class SResourceFlyingPopup : public SPopupMenu {
 public:
  Ref<SCollectibleEffectController> collectibleEffectController;
  /// Shared with the controller, which may add to it until the popup's turn comes.
  std::shared_ptr<const FlyingEffects> effectDictionary;

  void Display() override { SGameUI::Display(); }

 private:
  void OnFirstFrame() override;
  void ReplayGain(ResourceID target);
};

/// Knows where on the home screen each kind of reward lands, and which are still to land.
class ResourceFlyingController : public ClassInstanceCore {
 public:
  Template<SResourceFlyingPopup> popupPrefab;

  /// On from a run's result until the home screen has started, across the scene change between them.
  static bool EffectEnable();
  static void SetEffectEnable(bool enable);

  void Init();

  /// A target keeps its first place for the life of the application.
  void AddDestination(ResourceID resourceID, Vec2 destination);
  /// Tabs slide and the window can be resized, so while this widget shows, it overrules the kept place.
  void AddMarker(ResourceID resourceID, const Ref<Widget>& marker) { markers_[resourceID] = marker; }
  /// The middle of the screen for a target that has no place yet.
  Vec2 GetDestination(ResourceID resourceID) const;

  void AddCanvas(ResourceID resourceID, const Ref<Canvas>& canvas) {
    canvasDictionary_.emplace(resourceID, canvas);
  }
  void SetDestinationCanvas(ResourceID resourceID, bool overrideSorting, int sortingOrder);

  void AddEffect(CollectibleType collectibleType, ResourceID destinationID);
  void CheckAndAddPopupToQueue();

 private:
  std::shared_ptr<FlyingEffects> effectDictionary_ = std::make_shared<FlyingEffects>();
  std::map<ResourceID, Ref<Canvas>> canvasDictionary_;
  std::map<ResourceID, Ref<Widget>> markers_;
};

}  // namespace quarnix
