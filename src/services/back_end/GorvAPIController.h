#pragma once

#include <memory>
#include <string>

#include "core/BehaviourCore.h"
#include "engine/scene/SceneSingleton.h"

namespace quarnix {

struct HttpReply;
struct Pack;

/// The client of the maker's back end. No request is retried, and none is made without a host.
class GorvAPIController : public SceneSingleton<GorvAPIController, BehaviourCore> {
 public:
  std::string host, appId;

  void TrackEvent(std::string name, std::string value);
  /// Posts a JSON text to a full address.
  void PostData(std::string request, std::string url);
  /// Calls one of the two back. What the pack gives is the caller's matter.
  void RedeemGiftCode(std::string giftCode, Callback<const Pack&> successCallback,
                      Callback<const std::string&> errorCallback);

 private:
  void OnRegistration() override { Object().KeepAcrossScenes(); }

  Routine IEPostPlayerInfo(std::string strRequest, std::string strUrl);
  Routine CheckGiftCode(std::string request, Callback<const Pack&> successCallback,
                        Callback<const std::string&> errorCallback);
};

}  // namespace quarnix
