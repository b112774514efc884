#pragma once

#include <map>
#include <memory>

#include "engine/ports/RemoteConfig.h"

namespace quarnix {

class HttpClient;
struct HttpReply;
struct Settings;

/// Takes the values from one JSON object of key and text, at the address in the settings.
class HttpRemoteConfig final : public RemoteConfig {
 public:
  HttpRemoteConfig(HttpClient& http, const Settings& settings) : http_(http), settings_(settings) {}

  std::optional<std::string> CheckDependencies() override;
  void Fetch() override;
  std::optional<FetchResult> PollFetch() override;
  void Activate() override { active_ = fetched_; }
  std::string GetString(std::string_view key) const override;

 private:
  using Values = std::map<std::string, std::string, std::less<>>;

  HttpClient& http_;
  const Settings& settings_;
  std::shared_ptr<const HttpReply> reply_;
  Values fetched_, active_;
};

}  // namespace quarnix
