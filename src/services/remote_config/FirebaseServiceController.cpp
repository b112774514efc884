/*
 * Prefers remote configuration text and falls back on the text shipped with the game.
 * `FetchRemoteConfig` runs as a coroutine from creation and raises its event only after a
 * completed fetch has been activated. Callers may use `GetConfig` before then.
 */
#include "services/remote_config/FirebaseServiceController.h"

#include <algorithm>

#include "data/config/ServiceConfig.h"
#include "data/json/RecordJson.h"
#include "engine/ports/RemoteConfig.h"
#include "engine/storage/TextResources.h"
#include "services/Device.h"

namespace quarnix {
namespace {

RemoteConfig& Service() { return *App().GetPorts().remoteConfig; }

}  // namespace

std::string FirebaseServiceController::GetConfig(std::string_view configName) const {
  // An empty remote string counts as missing. Test mode takes the same path, without asking the
  // service at all.
  if (std::string remote = isTestMode ? "" : Service().GetString(configName); !remote.empty()) {
    Log("Load {} from firebase successfully", configName);
    return remote;
  }
  Log("Fail to load {} from firebase", configName);
  return App().GetTextResources().Load(configName);
}

bool FirebaseServiceController::IsTestDevice() const {
  return std::ranges::count(GetPlayTestIds(), ThisDevice().id) > 0;
}

std::vector<std::string> FirebaseServiceController::GetPlayTestIds() const {
  return FromJson<TestDevice>(App().GetTextResources().Load("test_ids")).ids;
}

Routine FirebaseServiceController::FetchRemoteConfig() {
  if (const auto failure = Service().CheckDependencies()) {
    LogError("Could not resolve all Firebase dependencies: {}", *failure);
    // Leaves `isFirebaseInited` false and raises no event.
    co_return;
  }
  isFirebaseInited = true;

  Service().Fetch();
  std::optional<RemoteConfig::FetchResult> result;
  // Yields before each poll, so the frame loop keeps running while the fetch is pending.
  while (!result) {
    co_yield NextFrame();
    result = Service().PollFetch();
  }

  using enum RemoteConfig::FetchResult::Outcome;
  if (result->outcome == Faulted) {
    LogError("cant fetch remote config");
    LogError("{}", result->fault);
  } else if (result->outcome == Completed) {
    // Activation comes before the event, so that listeners which call `GetConfig` read the new
    // values.
    Service().Activate();
    onRemoteConfigLoadedSuccessfully();
  }
}

}  // namespace quarnix
