/*
 * Sends events and gift code checks to the back end as JSON and waits for the replies in
 * coroutines, a frame at a time. An event's outcome is just logged, while a gift code ends in one
 * of the caller's two callbacks. Both paths build their body from the device's data and share one
 * function that posts it with a limit on the reply.
 */
#include "services/back_end/GorvAPIController.h"

#include "data/json/RecordJson.h"
#include "engine/ports/Http.h"
#include "services/Device.h"
#include "services/back_end/BackEndMessages.h"

namespace quarnix {
namespace {

constexpr char kServerError[] = "Server error!";
/// A pack and a message fit in far less, so a longer reply fails as one that is too large.
constexpr std::size_t kMostReplyBytes = std::size_t{64} << 10;

std::shared_ptr<const HttpReply> Post(std::string url, std::string body) {
  return App().GetPorts().http->Send(
      {.url = std::move(url), .jsonBody = std::move(body), .maxReplyBytes = kMostReplyBytes});
}

/// A body that cannot be read counts as one without a result.
GiftCodeResult ParseGiftCodeResult(std::string_view body) {
  try {
    return FromJson<GiftCodeResult>(body);
  } catch (const DataError&) {
    // The empty result has no `result` member set, which `CheckGiftCode` answers with the server
    // error.
    return {};
  }
}

}  // namespace

void GorvAPIController::TrackEvent(std::string name, std::string value) {
  if (host.empty()) return;
  const DeviceInfo& device = ThisDevice();
  const std::string body =
      ToJson(GorvEvent{{appId, device.id, device.applicationVersion, OsNumber(), device.model},
                       std::move(name),
                       std::move(value)});
  // The body is copied here because it is logged afterwards.
  PostData(body, host + "/api/user/event");
  Log("{}", body);
}

void GorvAPIController::PostData(std::string request, std::string url) {
  StartCoroutine(IEPostPlayerInfo(std::move(request), std::move(url)));
}

void GorvAPIController::RedeemGiftCode(std::string giftCode, Callback<const Pack&> successCallback,
                                       Callback<const std::string&> errorCallback) {
  // Without a host the error callback runs before this method returns, so a caller must be ready
  // for an immediate answer.
  if (host.empty()) return errorCallback(kServerError);
  const GiftCodeRequest request{appId, ThisDevice().id, OsNumber(), std::move(giftCode)};
  StartCoroutine(CheckGiftCode(ToJson(request), std::move(successCallback), std::move(errorCallback)));
}

// The texts are taken by value because the coroutine goes on after its caller's variables are
// gone.
Routine GorvAPIController::IEPostPlayerInfo(std::string strRequest, std::string strUrl) {
  const auto reply = Post(std::move(strUrl), std::move(strRequest));
  while (!reply->done) co_yield NextFrame();
  if (reply->Succeeded()) {
    Log("Form upload complete!");
  } else {
    Log("Error : {}", reply->error);
  }
}

Routine GorvAPIController::CheckGiftCode(std::string request, Callback<const Pack&> successCallback,
                                         Callback<const std::string&> errorCallback) {
  const auto reply = Post(host + "/api/giftcodev2/check", std::move(request));
  while (!reply->done) co_yield NextFrame();
  if (!reply->Succeeded()) {
    Log("Error : {}", reply->error);
    errorCallback(reply->error);
    co_return;
  }

  const GiftCodeResult answer = ParseGiftCodeResult(reply->body);
  // The result is tested before the code, since a refusal's message is inside it. A reply of code
  // 1 without a result thus gives the server error.
  if (!answer.result) {
    errorCallback(kServerError);
  } else if (answer.code == GiftCodeResult::kRefused) {
    errorCallback(answer.result->message);
  } else {
    // The pack belongs to this coroutine, so the callback has to copy what it wants to keep.
    successCallback(answer.result->gift);
  }
}

}  // namespace quarnix
