#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/SceneSingleton.h"

namespace quarnix {

/// Fetches the remote configuration once in the application's life, and gives each table's text by name.
class FirebaseServiceController : public SceneSingleton<FirebaseServiceController> {
 public:
  /// Makes `GetConfig` pass over the remote values.
  bool isTestMode = false;
  bool isFirebaseInited = false;
  /// Raised once the fetched values are in force.
  Event<> onRemoteConfigLoadedSuccessfully;

  /// The remote text, or else the shipped one.
  std::string GetConfig(std::string_view configName) const;

  /// These two go by the shipped table, whatever the remote one says.
  bool IsTestDevice() const;
  std::vector<std::string> GetPlayTestIds() const;

 private:
  void OnRegistration() override { Object().KeepAcrossScenes(); }
  void OnCreated() override { StartCoroutine(FetchRemoteConfig()); }

  Routine FetchRemoteConfig();
};

}  // namespace quarnix
