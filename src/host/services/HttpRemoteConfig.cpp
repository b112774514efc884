/*
 * Fetches configuration values as JSON from the address in the settings. Fetch starts the request,
 * and PollFetch is called until it gives a result. New values land in fetched_ while GetString
 * reads active_, so a fetch alone changes no answer.
 */
#include "host/services/HttpRemoteConfig.h"

#include <nlohmann/json.hpp>

#include "engine/ports/Http.h"
#include "engine/ports/Settings.h"

namespace quarnix {
namespace {

constexpr std::size_t kMostReplyBytes = std::size_t{4} << 20;

}  // namespace

std::optional<std::string> HttpRemoteConfig::CheckDependencies() {
  fetched_.clear();
  active_.clear();
  const std::string& url = settings_.remoteConfigUrl;
  if (url.empty() || url.starts_with("https://") || url.starts_with("http://")) return std::nullopt;
  return "InvalidAddress";
}

void HttpRemoteConfig::Fetch() {
  const std::string& url = settings_.remoteConfigUrl;
  // An empty address leaves no reply, which PollFetch reports as NotConfigured.
  reply_ = url.empty() ? nullptr : http_.Send({.url = url, .maxReplyBytes = kMostReplyBytes});
}

std::optional<RemoteConfig::FetchResult> HttpRemoteConfig::PollFetch() {
  using enum FetchResult::Outcome;
  if (!reply_) return FetchResult{NotConfigured};
  if (!reply_->done) return std::nullopt;
  if (!reply_->Succeeded()) return FetchResult{Faulted, reply_->error};
  try {
    // Parsing and conversion both come before the assignment, so a faulty reply leaves the values
    // fetched earlier.
    fetched_ = nlohmann::json::parse(reply_->body).get<Values>();
    return FetchResult{Completed};
  } catch (const nlohmann::json::exception& error) {
    return FetchResult{Faulted, error.what()};
  }
}

std::string HttpRemoteConfig::GetString(std::string_view key) const {
  const auto found = active_.find(key);
  // A missing key and an empty value look the same to the caller.
  return found == active_.end() ? "" : found->second;
}

}  // namespace quarnix
