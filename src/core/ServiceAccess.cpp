/*
 * Hands out references to the shared services, so that callers need not keep pointers of their
 * own. Most accessors dereference whatever the `SingletonSlot` of their type holds at the time of
 * the call. Nothing is cached here, so a returned reference is only as good as the object behind
 * it, and a service must be in its slot before it is asked for. The event hub is reached through
 * the game instance, while preferences and the time come from `App()`.
 */
#include "core/ServiceAccess.h"

#include "core/SGameInstance.h"
#include "engine/scene/SceneSingleton.h"

namespace quarnix {

SGameInstance& ServiceAccess::GameInstance() { return *SingletonSlot<SGameInstance>::Get(); }
SDataController& ServiceAccess::DataController() { return *SingletonSlot<SDataController>::Get(); }
SDataFactory& ServiceAccess::DataFactory() { return *SingletonSlot<SDataFactory>::Get(); }
SPopupMenuManager& ServiceAccess::PopupMenuManager() { return *SingletonSlot<SPopupMenuManager>::Get(); }
SSoundController& ServiceAccess::SoundController() { return *SingletonSlot<SSoundController>::Get(); }
SObjectPrefabs& ServiceAccess::ObjectPrefabs() { return *SingletonSlot<SObjectPrefabs>::Get(); }
SNotificationController& ServiceAccess::NotificationController() {
  return *SingletonSlot<SNotificationController>::Get();
}
SNativeAdsLoader& ServiceAccess::NativeAdsLoader() { return *SingletonSlot<SNativeAdsLoader>::Get(); }
SCoroutineController& ServiceAccess::CoroutineController() {
  return *SingletonSlot<SCoroutineController>::Get();
}
MessageManager& ServiceAccess::GetMessageManager() { return *SingletonSlot<MessageManager>::Get(); }
AdsController& ServiceAccess::GetAdsController() { return *SingletonSlot<AdsController>::Get(); }
AdjustController& ServiceAccess::GetAdjustController() { return *SingletonSlot<AdjustController>::Get(); }
GorvAPIController& ServiceAccess::GetGorvAPIController() { return *SingletonSlot<GorvAPIController>::Get(); }
ObjectIndicatorController& ServiceAccess::GetObjectIndicatorController() {
  return *SingletonSlot<ObjectIndicatorController>::Get();
}

// Both the root object and its `gameEvent` must exist by the time of the call.
GameEvent& ServiceAccess::Events() { return *GameInstance().gameEvent; }
Preferences& ServiceAccess::Prefs() { return App().GetPreferences(); }
// Reads the clock port on each call, so take one value when several calculations must agree.
LocalTime ServiceAccess::Now() { return App().GetPorts().clock->LocalNow(); }

}  // namespace quarnix
