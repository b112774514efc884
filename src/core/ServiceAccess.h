#pragma once

#include "engine/ports/Clock.h"

namespace quarnix {

class AdjustController;
class AdsController;
class GorvAPIController;
class MessageManager;
class ObjectIndicatorController;
class Preferences;
class SCoroutineController;
class SDataController;
class SDataFactory;
class SGameInstance;
class SNativeAdsLoader;
class SNotificationController;
class SObjectPrefabs;
class SPopupMenuManager;
class SSoundController;
struct GameEvent;

/// How components and plain controllers reach the shared services. Asking for one that does not exist is a
/// fatal error; code that may run without a service uses that class's `Find()`.
class ServiceAccess {
 public:
  static SGameInstance& GameInstance();
  /// The root object's event hub.
  static GameEvent& Events();
  static SDataController& DataController();
  static SDataFactory& DataFactory();
  static SPopupMenuManager& PopupMenuManager();
  static SSoundController& SoundController();
  static SObjectPrefabs& ObjectPrefabs();
  static SNotificationController& NotificationController();
  static SNativeAdsLoader& NativeAdsLoader();
  static SCoroutineController& CoroutineController();
  static MessageManager& GetMessageManager();
  static AdsController& GetAdsController();
  static AdjustController& GetAdjustController();
  static GorvAPIController& GetGorvAPIController();
  static ObjectIndicatorController& GetObjectIndicatorController();

  static Preferences& Prefs();
  /// The player's wall clock.
  static LocalTime Now();
};

}  // namespace quarnix
