#include <gmock/gmock.h>

#include "data/save/FramedText.h"
#include "engine/ports/Files.h"
#include "engine/widgets/Canvas.h"
#include "scenes/services/CampaignViews.h"
#include "services/ServicesTest.h"
#include "services/ads/AdsController.h"
#include "services/cross_promotion/VorqAdsController.h"

namespace quarnix {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

const std::string kOnePixelPng =
    "\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\0\1\0\0\0\1\x08\x06\0\0\0\x1F\x15\xC4\x89"
    "\0\0\0\rIDATx\xDA\x63\xFC\xCF\xC0\x50\x0F\0\x04\x85\x01\x80\x84\xA9\x8C\x21\0\0\0\0IEND\xAE\x42\x60\x82"s;

std::string Element(std::string_view type, std::string_view name) {
  return fmt::format(
      R"({{"type":"{}","url":"https://media/{}","name":"{}","targetUrl":"","pknId":"","id":""}})", type, name,
      name);
}

std::string List(std::string_view elements, std::string_view time = "1",
                 std::string_view link = "market://x") {
  return fmt::format(
      R"({{"code":0,"result":[{{"id":"c","pknId":"p","targetUrl":"{}","arrImages":[{}],"time":{}}}]}})", link,
      elements, time);
}

std::string Status(int act, int type) {
  return fmt::format(R"({{"appId":"quarnix","deviceId":"playtest","campId":"c","os":2,"act":{},"type":{}}})",
                     act, type);
}

class CampaignsTest : public ServicesTest {
 protected:
  CampaignsTest() {
    settings.campaignHost = "https://host";
    ads.mood = FakeAdNetwork::Mood::Unavailable;
    http.server = [this](const HttpRequest& request) {
      if (request.url.starts_with("https://media/")) downloads.push_back(request.url.substr(14));
      if (request.jsonBody) reports.push_back(*request.jsonBody);
      return FakeHttpClient::Ok(request.url == "https://host/api/camp/get?appId=quarnix&os=2" ? list : media);
    };
  }

  void Receive(std::string json) {
    list = std::move(json);
    downloads.clear();
    Start();
    Wait(5);
  }

  void LeaveAndReturn() {
    Background();
    Foreground();
    Frames(2);
  }

  std::string list, media = kOnePixelPng;
  std::vector<std::string> downloads, reports;
};

TEST_F(CampaignsTest, OnlyNewOrIncompleteCampaignsAreDownloaded) {
  const std::string elements = Element("4", "a.png") + "," + Element("9", "b.bin");
  Receive(List(elements, "9007199254740993"));
  EXPECT_THAT(downloads, ElementsAre("a.png", "b.bin"));
  EXPECT_EQ(memory.files.at("a.png"), kOnePixelPng);
  EXPECT_EQ(memory.files.at("ads_inhouse_data.dat"), FrameText(list));

  Receive(list);
  EXPECT_THAT(downloads, ElementsAre());
  memory.files.erase("b.bin");
  Receive(list);
  EXPECT_EQ(downloads.size(), 2u);
  Receive(List(elements, "9007199254740992"));
  EXPECT_EQ(downloads.size(), 2u);
}

TEST_F(CampaignsTest, MediaNeverTakeTheNameOfOneOfTheGamesFiles) {
  for (const char* name : {"data.dat", "data.dat.damaged1", "data.dat.tmp", "ads_data.dat",
                           "ads_inhouse_data.dat", "preferences.json", "device_id", "../x", "..", ""}) {
    Receive(List(Element("4", name)));
    EXPECT_THAT(downloads, ElementsAre()) << name;
    EXPECT_FALSE(VorqAdsController::Instance()->IsInterstitialAdsReady()) << name;
  }
}

TEST_F(CampaignsTest, AFailedWriteLeavesNoMediaAndABadListLeavesTheCachedOne) {
  memory.failingStep = MemoryDataFolder::Step::Write;
  Receive(List(Element("6", "v.ogv")));
  EXPECT_EQ(log.Count("Fail to cache ads"), 1);
  EXPECT_FALSE(GetAdsController().IsRewardVideoAdsReady());

  memory.failingStep = MemoryDataFolder::Step::None;
  Receive(list);
  for (const char* bad : {"<html>", R"({"code":3})", R"({"result":7})"}) {
    Receive(bad);
    EXPECT_TRUE(GetAdsController().IsRewardVideoAdsReady()) << bad;
  }
  http.reachable = false;
  EXPECT_FALSE(GetAdsController().IsRewardVideoAdsReady());
}

TEST_F(CampaignsTest, TheListIsAskedForEveryFiveSecondsUntilItComes) {
  http.server = [](const HttpRequest&) { return FakeHttpClient::Refused(); };
  Start();
  Wait(3.5);
  EXPECT_EQ(http.requests.size(), 0u);
  Wait(11);
  EXPECT_EQ(http.requests.size(), 3u);
}

TEST_F(CampaignsTest, AVideoPaysAfterItsCountdownEvenIfItDoesNotDecode) {
  Receive(List(Element("7", "v.ogv")));
  GetTime().SetScale(0);
  GetAdsController().ShowVideoReward(Noting("earned "), Noting("closed "));
  Wait(9.5);
  Expect("1");
  EXPECT_THROW(Tap("CloseAd"), FatalError);
  Wait(1);
  Tap("Install");
  EXPECT_THAT(urlOpener.opened, ElementsAre("market://x"));
  LeaveAndReturn();
  LeaveAndReturn();
  Tap("CloseAd");
  EXPECT_EQ(calls, "earned ");
  EXPECT_THAT(reports, ElementsAre(Status(1, 7), Status(2, 7)));
}

TEST_F(CampaignsTest, AnInterstitialOpensNoLinkOfAnotherKind) {
  Receive(List(Element("4", "a.png"), "1", "file:///etc/passwd"));
  GetAdsController().ShowInterstitial();
  Frame();
  Expect("5");
  Tap("CampaignMedia");
  EXPECT_THAT(urlOpener.opened, ElementsAre());
  Wait(5);
  Tap("CloseAd");
  ExpectNo("Ad");
}

TEST_F(CampaignsTest, TheIconAppearsOnlyWithAPictureThatDecodes) {
  for (const bool decodes : {false, true}) {
    media = decodes ? kOnePixelPng : "garbage";
    Receive(List(Element("1", "icon.png"), decodes ? "1" : "2"));
    Instantiate<Canvas>([](Scene& scene) {
      const auto canvas = AddCanvas(scene.Create("Home"));
      BuildAdIcons(canvas);
      return canvas;
    });
    Wait(10.5);
    EXPECT_EQ(Screen::Buttons().size(), decodes ? 1u : 0u);
  }
  EXPECT_THAT(reports, ElementsAre(Status(1, 1)));
}

TEST_F(CampaignsTest, AFullScreenViewHoldsTheGameUntilItIsClosedOrItsSceneGoes) {
  Receive(List(Element("4", "a.png")));
  for (const bool isClosed : {true, false}) {
    GetAdsController().ShowInterstitial();
    // As the level-up menu does when it closes behind the ad.
    GetTime().SetScale(1);
    const double shown = GetTime().Now();
    Wait(6);
    EXPECT_EQ(GetTime().Now(), shown);

    if (isClosed) {
      Tap("CloseAd");
    } else {
      ReloadScene();
    }
    Wait(1);
    EXPECT_GT(GetTime().Now(), shown + 0.9);
  }
}

}  // namespace
}  // namespace quarnix
