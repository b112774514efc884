/*
 * Keeps where each kind of reward lands, and queues a popup that flies the collected rewards
 * there. The places and the enable flag sit in an object shared by the application, so they
 * outlast this controller, while markers, canvases and the list of effects belong to it. In its
 * first frame the popup launches the icons, has the counters replay their gain, and schedules its
 * own Destroy, whose close callback lets the queue move on.
 */
#include "ui/reward/ResourceFlyingController.h"

#include "core/GameEvent.h"
#include "data/SDataController.h"
#include "data/save/GameData.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Canvas.h"
#include "ui/popup/SPopupMenuManager.h"

namespace quarnix {
namespace {

constexpr int kIconsPerEffect = 8;
// The slowest icon needs 0.3 seconds of burst, 0.3 of pause and 0.5 of flight, 1.1 in all, so at
// normal game speed the icons have landed before the popup goes.
constexpr Wait kReplayLength = GameSeconds(1.7f);

struct LastingFlights {
  std::map<ResourceID, Vec2> destinationDictionary;
  bool effectEnable = false;
};

LastingFlights& Lasting() { return App().Shared<LastingFlights>(); }

}  // namespace

void SResourceFlyingPopup::OnFirstFrame() {
  for (const auto& [type, target] : *effectDictionary) {
    collectibleEffectController->StartCollectibleEffect(type, target, collectibleEffectController->Center(),
                                                        kIconsPerEffect);
    ReplayGain(target);
    Events().TriggerResourceAnimation(target);
  }
  DelayCallAction(&SResourceFlyingPopup::Destroy, kReplayLength);
}

void SResourceFlyingPopup::ReplayGain(ResourceID target) {
  GameData& save = DataController().GetGameData();
  if (target == ResourceID::UserExp) {
    PlayerInfoData& info = save.playerInfoData;
    Events().OnExpCountAnimationTriggered(info.previousUserExp, info.previousUserLevel);
    info.isPrepareForAnimation = false;
  } else if (target == ResourceID::PiggyBank) {
    PiggyBankData& bank = save.piggyBankData;
    Events().OnPiggybankGemAnimationTriggered(bank.previousAccumulateGem, bank.currentAccumulatedGem);
    bank.isPreviousValueSaved = false;
  }
}

bool ResourceFlyingController::EffectEnable() { return Lasting().effectEnable; }

void ResourceFlyingController::SetEffectEnable(bool enable) { Lasting().effectEnable = enable; }

void ResourceFlyingController::Init() {
  // A new list is made instead of clearing the old one, because a popup queued earlier shares that
  // one and would lose its effects.
  effectDictionary_ = std::make_shared<FlyingEffects>();
  canvasDictionary_.clear();
}

void ResourceFlyingController::AddDestination(ResourceID resourceID, Vec2 destination) {
  Lasting().destinationDictionary.emplace(resourceID, destination);
}

Vec2 ResourceFlyingController::GetDestination(ResourceID resourceID) const {
  if (const auto marker = markers_.find(resourceID); marker != markers_.end()) {
    const Ref<Widget>& widget = marker->second;
    // A marker that is null or inactive falls through to the kept place.
    if (widget && widget->Object().IsActiveInHierarchy()) return widget->Place();
  }
  const auto& destinations = Lasting().destinationDictionary;
  const auto found = destinations.find(resourceID);
  return found == destinations.end() ? Vec2(0) : found->second;
}

void ResourceFlyingController::SetDestinationCanvas(ResourceID resourceID, bool overrideSorting,
                                                    int sortingOrder) {
  const auto found = canvasDictionary_.find(resourceID);
  if (found != canvasDictionary_.end() && found->second)
    found->second->SetSorting(overrideSorting, sortingOrder);
}

void ResourceFlyingController::AddEffect(CollectibleType collectibleType, ResourceID destinationID) {
  FlyingEffects& effects = *effectDictionary_;
  // Only the collectible type is compared. A second effect of the same type is dropped even if it
  // names another destination, while two types may share one.
  if (std::ranges::count(effects, collectibleType, &FlyingEffects::value_type::first) > 0) return;
  effects.emplace_back(collectibleType, destinationID);
}

void ResourceFlyingController::CheckAndAddPopupToQueue() {
  // Made inactive, so that effectDictionary is set before the first frame reads it.
  const Ref<SResourceFlyingPopup> popup = Instantiate(popupPrefab, {.inactive = true});
  popup->effectDictionary = effectDictionary_;
  PopupMenuManager().AddPopupToQueue(popup);
}

}  // namespace quarnix
