/*
 * Runs the remote config, campaign and back-end clients over real HTTP against a loopback server,
 * and checks both the bytes that go out and what the game makes of each reply. A test points the
 * hosts in settings at the server, picks the reply with Answer or AnswerWith, and then calls
 * Start. The handler records every request before it replies, and Received hands that record back.
 * The reply and the record are used by the test's thread and the server's threads alike, so one
 * mutex guards both.
 */
#include <gmock/gmock.h>

#include <future>
#include <mutex>
#include <nlohmann/json.hpp>

#include "services/ServicesTest.h"
#include "services/back_end/BackEndMessages.h"
#include "services/back_end/GorvAPIController.h"
#include "services/cross_promotion/VorqAdsController.h"
#include "services/remote_config/FirebaseServiceController.h"
#include "support/LoopbackServer.h"

namespace quarnix {
namespace {

using httplib::Request;
using httplib::Response;
using testing::ElementsAre;

/// The game's requests go to a real server on loopback, which answers them all in one way.
class OnlineTest : public ServicesTest {
 protected:
  OnlineTest() {
    // Keeps a proxy named in the environment from taking requests meant for loopback; the 1
    // overwrites a value that is already set.
    setenv("no_proxy", "127.0.0.1", 1);
    // Each connection carries a single request, so no idle connection holds on to a server thread.
    server_.set_keep_alive_max_count(1);
    const auto serve = [this](const Request& request, Response& response) {
      // The lock is held while the reply is built as well, so requests are served one at a time,
      // and Answer and Received wait for a reply in progress. A test must not call either while a
      // reply is blocked.
      const std::scoped_lock lock(mutex_);
      // Four fields with a space between them. A GET has neither content type nor body, so its
      // entry ends in two spaces.
      received_.push_back(fmt::format("{} {} {} {}", request.method, request.target,
                                      request.get_header_value("Content-Type"), request.body));
      answer_(response);
    };
    server_.Get(".*", serve).Post(".*", serve);
    host_.emplace(server_);
    http.server = [this](HttpRequest request) {
      // Only ever shortens a request's own limit: with 30 here, a limit of 10 stays 10 and one of
      // 60 becomes 30. The value is read at each request, so a test can lower it midway.
      request.timeoutSeconds = std::min(request.timeoutSeconds, patienceSeconds);
      return Fetch(std::move(request));
    };
  }

  std::string Url(const std::string& path = "") const { return host_->Url(path); }
  void Answer(std::function<void(Response&)> answer) {
    const std::scoped_lock lock(mutex_);
    answer_ = std::move(answer);
  }
  // The body is captured by value, because the reply is built later on a server thread.
  void AnswerWith(std::string body) {
    Answer([body](Response& response) { response.body = body; });
  }
  std::vector<std::string> Received() {
    const std::scoped_lock lock(mutex_);
    return received_;
  }

  // Both callbacks append to one string, so a second call would show up in it: a gift gives "pack
  // 50", a refusal "error Used". They write to a local variable and therefore have to run within
  // the two frames. The quote in the code makes the request's JSON escaping count.
  std::string Redeem() {
    std::string outcome;
    GetGorvAPIController().RedeemGiftCode(
        "A\"B", {this, [&](const Pack& pack) { outcome += fmt::format("{} {}", pack.id, pack.rubyAmount); }},
        {this, [&](const std::string& error) { outcome += "error " + error; }});
    Frames(2);
    return outcome;
  }

  /// Starts all three clients against the server, and expects that none comes to harm.
  void ExpectSurvival(const std::string& url) {
    settings.remoteConfigUrl = settings.campaignHost = settings.backEndHost = url;
    // This runs several times in one test, so the count of one below has to start from an empty
    // log.
    log.lines.clear();
    Start();
    Wait(4.5);
    EXPECT_EQ(log.Count("cant fetch remote config"), 1);
    // A bad campaign reply must leave no file behind.
    EXPECT_FALSE(memory.Exists("ads_inhouse_data.dat"));
    // The wording depends on how the server failed, so only the prefix is checked.
    EXPECT_THAT(Redeem(), testing::StartsWith("error "));
  }

  double patienceSeconds = 30;

 private:
  std::mutex mutex_;
  std::function<void(Response&)> answer_ = [](Response&) {};
  std::vector<std::string> received_;
  httplib::Server server_;
  // Declared last and so destroyed first, while the server and the mutex, reply and record that
  // its handler uses still exist.
  std::optional<Listening> host_;
};

// With no host set, a gift code still ends in its error callback although nothing is sent, and the
// log gets no "Error" line.
TEST_F(OnlineTest, WithoutHostsNoRequestIsMade) {
  Start();
  GetGorvAPIController().TrackEvent("a", "b");
  EXPECT_EQ(Redeem(), "error Server error!");
  Wait(20);
  EXPECT_EQ(http.requests.size(), 0u);
  EXPECT_EQ(log.Count("Error"), 0);
}

TEST_F(OnlineTest, EachRequestHasItsExactBytes) {
  settings.remoteConfigUrl = Url("/config.json");
  settings.campaignHost = settings.backEndHost = Url();
  device = {"abc", "Model X1", "Android", "1.2.3"};
  AnswerWith("{}");
  Start();
  Wait(4.5);
  VorqAdsController::Instance()->UpdateAdsCampaign("c7", CampaignAct::Shown, 4);
  GetGorvAPIController().TrackEvent("level", "3");
  Redeem();
  // A new scene must not fetch the config or the campaign again, nor start attribution a second
  // time; the exact list below would show any extra request.
  ReloadScene();
  Wait(10);

  EXPECT_THAT(
      Received(),
      ElementsAre("GET /config.json  ", "GET /api/camp/get?appId=quarnix&os=1  ",
                  R"(POST /api/camp/update application/json )"
                  R"({"appId":"quarnix","deviceId":"abc","campId":"c7","os":1,"act":1,"type":4})",
                  R"(POST /api/user/event application/json )"
                  R"({"appId":"quarnix","deviceId":"abc","version":"1.2.3","os":1,"deviceName":"Model X1",)"
                  R"("facebookId":"null","firebaseId":"null","name":"level","value":"3","num":0})",
                  R"(POST /api/giftcodev2/check application/json )"
                  R"({"appId":"quarnix","deviceId":"abc","os":1,"code":"A\"B"})"));
  EXPECT_EQ(attribution.starts.size(), 1u);
}

TEST_F(OnlineTest, AGiftCodeEndsInExactlyOneCallback) {
  settings.backEndHost = Url();
  Start();
  // Success needs code 0 together with a gift; code 0 alone counts as a server error, just like a
  // reply that is not JSON or is empty.
  for (const auto& [body, outcome] : std::initializer_list<std::pair<const char*, const char*>>{
           {R"({"code":0,"result":{"gift":{"id":"pack","rubyAmount":50}}})", "pack 50"},
           {R"({"code":1,"result":{"message":"Used"}})", "error Used"},
           {R"({"code":0})", "error Server error!"},
           {"<html>", "error Server error!"},
           {"", "error Server error!"}}) {
    AnswerWith(body);
    EXPECT_EQ(Redeem(), outcome) << body;
  }
  // No pack needs a megabyte, so such a reply fails unread, with the network's own error.
  AnswerWith(R"({"code":1,"result":{"message":")" + std::string(1 << 20, 'm') + R"("}})");
  const std::string outcome = Redeem();
  EXPECT_TRUE(outcome.starts_with("error ")) << outcome.substr(0, 100);
  // The reply carries 1,048,576 letters, so a short outcome shows that its text did not come
  // through.
  EXPECT_LT(outcome.size(), 200u);
}

TEST_F(OnlineTest, TheGameSurvivesEveryKindOfBadServer) {
  ExpectSurvival(RefusingPort().Url(""));

  Answer([](Response& response) { response.status = 500; });
  ExpectSurvival(Url());

  // The byte FF never occurs in valid UTF-8, so this fails as text as well as JSON.
  AnswerWith("\xFF{garbage");
  ExpectSurvival(Url());

  Answer([](Response& response) {
    // Promises 100 bytes, sends 2 and breaks off. The part that arrives is valid JSON by itself,
    // so only the missing length marks the reply as bad.
    response.set_content_provider(100, "text/plain", [](std::size_t, std::size_t, httplib::DataSink& sink) {
      sink.write("{}", 2);
      return false;
    });
  });
  ExpectSurvival(Url());

  Answer([](Response& response) {
    // A reply without end, in pieces of 65,536 spaces. Spaces are legal before JSON, so no byte of
    // it is wrong; it stops once the client hangs up and the write fails.
    response.set_chunked_content_provider("text/plain", [](std::size_t, httplib::DataSink& sink) {
      const std::string spaces(1 << 16, ' ');
      return sink.write(spaces.data(), spaces.size());
    });
  });
  ExpectSurvival(Url());

  std::promise<void> release;
  // The server accepts the request and then stays silent. The future is shared because
  // std::function needs a copyable callable, and because several requests may wait on it.
  Answer([released = release.get_future().share()](Response&) { released.wait(); });
  patienceSeconds = 0.05;
  ExpectSurvival(Url());
  // Frees the handler that waits while holding the mutex. The future stays ready, so requests
  // queued behind it pass at once and the server can shut down.
  release.set_value();
}

TEST_F(OnlineTest, ARemoteTableStaysInForceAcrossScenesAndABrokenOneChangesNothing) {
  Start();
  // Taken from a launch without a remote host, these are the values that the broken tables must
  // leave alone.
  const int alienHealth = DataFactory().GetAlienHealth(1);
  const int chapterCount = DataFactory().GetChapterNumber();

  settings.remoteConfigUrl = Url();
  // Each table travels as a string of JSON inside the outer object, so one can be broken or empty
  // while the reply itself still parses.
  AnswerWith(nlohmann::json{
      {"test_ids", R"({"ids":["remote"]})"}, {"alien_config", "{broken"}, {"chapter_config", ""}}
                 .dump());
  Start();
  ReloadScene();
  EXPECT_TRUE(DataFactory().CheckDeviceId("remote"));
  EXPECT_EQ(DataFactory().GetAlienHealth(1), alienHealth);
  EXPECT_EQ(DataFactory().GetChapterNumber(), chapterCount);
  // Counted after the reload, so each outcome is logged once and not again for every scene.
  EXPECT_EQ(log.Count("Load test_ids from firebase successfully"), 1);
  EXPECT_EQ(log.Count("Fail to load chapter_config from firebase"), 1);
  EXPECT_EQ(log.Count("Error: "), 1);
}

// The address is turned down before the HTTP client is asked, so no request is counted.
TEST_F(OnlineTest, AnAddressOfAnotherKindIsNeverFetched) {
  settings.remoteConfigUrl = "file:///etc/passwd";
  Start();
  EXPECT_FALSE(FirebaseServiceController::Instance()->isFirebaseInited);
  EXPECT_EQ(log.Count("Could not resolve all Firebase dependencies: InvalidAddress"), 1);
  EXPECT_EQ(http.requests.size(), 0u);
}

}  // namespace
}  // namespace quarnix
