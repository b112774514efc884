#pragma once

#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "engine/ports/Analytics.h"
#include "engine/ports/Attribution.h"
#include "engine/ports/Device.h"
#include "engine/ports/Http.h"

namespace quarnix {

/// Answers each request at the next poll, from a function instead of a network. A body that is larger than
/// the request allows fails, as it does over the network.
class FakeHttpClient final : public HttpClient {
 public:
  using Server = std::function<HttpReply(const HttpRequest&)>;

  static HttpReply Ok(std::string body) { return {.done = true, .status = 200, .body = std::move(body)}; }
  static HttpReply Refused() { return {.done = true, .error = "Couldn't connect to server"}; }

  /// While it gives a reply that is not done, the request stalls and is asked about again at every poll.
  Server server = [](const HttpRequest&) { return Refused(); };
  bool reachable = true;
  std::vector<HttpRequest> requests;

  std::shared_ptr<const HttpReply> Send(HttpRequest request) override {
    requests.push_back(request);
    return open_.emplace_back(std::move(request), std::make_shared<HttpReply>()).second;
  }
  void Poll() override {
    for (auto& [request, reply] : open_) {
      *reply = server(request);
      if (reply->body.size() > request.maxReplyBytes)
        *reply = {.done = true, .error = "The reply is too large", .tooLarge = true};
    }
    std::erase_if(open_, [](const auto& exchange) { return exchange.second->done; });
  }
  bool IsNetworkReachable() const override { return reachable; }

 private:
  std::vector<std::pair<HttpRequest, std::shared_ptr<HttpReply>>> open_;
};

struct FakeHaptics final : Haptics {
  std::vector<HapticPattern> played;

  void Play(HapticPattern pattern) override { played.push_back(pattern); }
};

struct FakeUrlOpener final : UrlOpener {
  std::vector<std::string> opened;

  void Open(std::string_view url) override { opened.emplace_back(url); }
};

struct FakeNotifier final : Notifier {
  std::vector<NotificationChannel> channels;
  std::vector<Notification> scheduled;
  /// Nothing here puts a notification on display; a test may.
  std::vector<Notification> displayed;

  void RegisterChannel(NotificationChannel channel) override { channels.push_back(std::move(channel)); }
  void Schedule(Notification notification) override { scheduled.push_back(std::move(notification)); }
  void CancelScheduled() override { scheduled.clear(); }
  void CancelDisplayed() override { displayed.clear(); }
};

struct FakeAnalytics final : AnalyticsSink {
  std::vector<AnalyticsEvent> events;
  std::map<std::string, std::string> properties;

  void LogEvent(const AnalyticsEvent& event) override { events.push_back(event); }
  void SetUserProperty(std::string_view name, std::string_view value) override {
    properties[std::string(name)] = value;
  }
};

struct FakeAttribution final : Attribution {
  std::vector<AttributionConfig> starts;

  void Start(const AttributionConfig& config) override { starts.push_back(config); }
};

}  // namespace quarnix
