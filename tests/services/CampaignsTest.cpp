/*
 * Takes in-house campaigns through their whole path: a fake host serves the list and the media,
 * the controller stores them in an in-memory folder, and the ad views show them and report back.
 * The usual ad network is set to unavailable, so rewarded videos and interstitials have to come
 * from the campaigns. Receive starts the game with a new list but keeps the stored files, which is
 * how tests tell what is fetched again, kept or removed. Tests that replace the server with one
 * that refuses put the usual one back from host if they go on to another case.
 */
#include <gmock/gmock.h>
#include <malloc.h>

#include <set>

#include "data/save/FramedText.h"
#include "data/save/GameData.h"
#include "data/save/SaveFile.h"
#include "engine/ports/Files.h"
#include "engine/widgets/Canvas.h"
#include "fakes/PictureFiles.h"
#include "scenes/services/CampaignViews.h"
#include "services/ServicesTest.h"
#include "services/ads/AdsController.h"
#include "services/cross_promotion/VorqAdsController.h"

namespace quarnix {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

// The s suffix keeps the zero bytes; without it the picture would end at the first of them. One
// decoded copy adds exactly 1 to the pixel total.
const std::string kOnePixelPng =
    "\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\0\1\0\0\0\1\x08\x06\0\0\0\x1F\x15\xC4\x89"
    "\0\0\0\rIDATx\xDA\x63\xFC\xCF\xC0\x50\x0F\0\x04\x85\x01\x80\x84\xA9\x8C\x21\0\0\0\0IEND\xAE\x42\x60\x82"s;

// The name serves both as the file's name and as the end of its address, so the server can tell
// from a request which file is wanted.
std::string Element(std::string_view type, std::string_view name) {
  return fmt::format(
      R"({{"type":"{}","url":"https://media/{}","name":"{}","targetUrl":"","pknId":"","id":""}})", type, name,
      name);
}

// The time goes in as text, so a number too long for a double reaches the game digit by digit.
std::string List(std::string_view elements, std::string_view time = "1",
                 std::string_view link = "market://x") {
  return fmt::format(
      R"({{"code":0,"result":[{{"id":"c","pknId":"p","targetUrl":"{}","arrImages":[{}],"time":{}}}]}})", link,
      elements, time);
}

/// Campaigns "c0", "c1" and so on, each with one element.
std::string Lists(const std::vector<std::string>& elements) {
  std::string campaigns;
  for (std::size_t i = 0; i < elements.size(); ++i) {
    campaigns += fmt::format(R"({}{{"id":"c{}","pknId":"p","targetUrl":"","arrImages":[{}],"time":1}})",
                             i == 0 ? "" : ",", i, elements[i]);
  }
  return fmt::format(R"({{"code":0,"result":[{}]}})", campaigns);
}

// The body that a report must match exactly. The tests expect act 1 for an icon that is shown, and
// act 1 followed by act 2 for a video whose Install button is tapped.
std::string Status(int act, int type) {
  return fmt::format(R"({{"appId":"quarnix","deviceId":"playtest","campId":"c","os":2,"act":{},"type":{}}})",
                     act, type);
}

class CampaignsTest : public ServicesTest {
 protected:
  CampaignsTest() {
    settings.campaignHost = "https://host";
    ads.mood = FakeAdNetwork::Mood::Unavailable;
    // The lambda reads list and media when a request comes, so a test may change them at any time
    // before that.
    http.server = host = [this](const HttpRequest& request) {
      if (request.url.starts_with("https://media/")) downloads.push_back(request.url.substr(14));
      if (request.jsonBody) reports.push_back(*request.jsonBody);
      if (request.url == "https://host/api/camp/get?appId=quarnix&os=2") return FakeHttpClient::Ok(list);
      // substr throws if it starts past the end of the text, so the start is held to the length. A
      // short address then yields an empty name and gets the default media.
      const auto named = mediaByName.find(request.url.substr(std::min<std::size_t>(14, request.url.size())));
      return FakeHttpClient::Ok(named == mediaByName.end() ? media : named->second);
    };
  }

  /// The home screen's icons, as a new scene has them.
  void ShowHome() {
    Instantiate<Canvas>([](Scene& scene) {
      const auto canvas = AddCanvas(scene.Create("Home"));
      BuildAdIcons(canvas);
      return canvas;
    });
    Wait(10.5);
  }

  // The list is taken by value, so a test can pass the member list itself to receive the same list
  // again. Stored files stay, while downloads covers only this start.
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

  // The media here answer every request for a name that mediaByName does not have.
  std::string list, media = kOnePixelPng;
  std::map<std::string, std::string, std::less<>> mediaByName;
  FakeHttpClient::Server host;
  std::vector<std::string> downloads, reports;
};

TEST_F(CampaignsTest, OnlyNewOrIncompleteCampaignsAreDownloaded) {
  const std::string elements = Element("4", "a.png") + "," + Element("9", "b.bin");
  // This time is 2^53 + 1, which a double rounds to 2^53, the time of the last list below. Read as
  // doubles the two would be equal, and the changed campaign would not be fetched again.
  Receive(List(elements, "9007199254740993"));
  EXPECT_THAT(downloads, ElementsAre("a.png", "b.bin"));
  EXPECT_EQ(memory.files.at("a.png"), kOnePixelPng);
  EXPECT_EQ(memory.files.at("ads_inhouse_data.dat"), FrameText(list));

  Receive(list);
  EXPECT_THAT(downloads, ElementsAre());
  // One missing file makes the campaign incomplete, and both of its files are fetched again.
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

TEST_F(CampaignsTest, NoNameInAListWritesOrRemovesAFileOfTheGameOrOneOutsideItsFolder) {
  // An empty list lets the game write its usual files first, so that their names can join the set
  // below.
  Receive(Lists({}));
  std::set<std::string> own = {
      "data.dat",        "data.dat.damaged-1",  "data.dat.tmp", "ads_data.dat", "preferences.json",
      "analytics.jsonl", "analytics.old.jsonl", "device_id",    "lock"};
  for (const auto& [name, bytes] : memory.files) own.insert(name);
  // Files outside the folder stand under the names that would reach them, so that a write or a removal shows.
  const FilesByName outside = {{"../data.dat", "outside"}, {"/etc/x", "outside"}, {"a/b", "outside"}};
  memory.files.insert(outside.begin(), outside.end());
  // A real save goes in before the placeholders, and try_emplace leaves it and the other files
  // that exist as they are.
  SaveFile(memory, settings.saveKey).Write(GameData({}, {}));
  for (const std::string& name : own) memory.files.try_emplace(name, "the game's");

  std::vector<std::string> hostile = {Element("4", "."), Element("4", "..")};
  // Each name is tried as a type 4 and as a type 1 element, since the two are shown by different
  // views.
  for (const auto& [name, bytes] : outside) hostile.push_back(Element("4", name) + "," + Element("1", name));
  for (const std::string& name : own) hostile.push_back(Element("4", name) + "," + Element("1", name));
  Receive(Lists(hostile));
  EXPECT_THAT(downloads, ElementsAre());
  // The hostile list leaves, and then a list that has none of the campaigns before it.
  Receive(Lists({Element("4", "a.png")}));
  Receive(Lists({}));

  for (const auto& [name, bytes] : outside) EXPECT_EQ(memory.files.at(name), bytes) << name;
  for (const std::string& name : own) {
    ASSERT_TRUE(memory.files.contains(name)) << name;
    // The game rewrites its own files as it goes, but never with a campaign's media.
    EXPECT_NE(memory.files.at(name), media) << name;
  }
}

TEST_F(CampaignsTest, AFailedWriteLeavesNoMediaAndABadListLeavesTheCachedOne) {
  memory.failingStep = MemoryDataFolder::Step::Write;
  Receive(List(Element("6", "v.ogv")));
  EXPECT_EQ(log.Count("Fail to cache ads"), 1);
  EXPECT_FALSE(GetAdsController().IsRewardVideoAdsReady());

  memory.failingStep = MemoryDataFolder::Step::None;
  Receive(list);
  const std::string kept = memory.files.at("ads_inhouse_data.dat");
  // The answer stays just under 1 MiB, but it holds about 349,000 empty elements. At 63 bytes each
  // they would take some 22 MB once kept, far more than the file may hold.
  std::string emptyElements = "{}";
  while (emptyElements.size() < (std::size_t{1} << 20) - 100) emptyElements += ",{}";
  for (const std::string& bad : {"<html>"s, R"({"code":3})"s, R"({"result":7})"s, List(emptyElements)}) {
    Receive(bad);
    EXPECT_TRUE(GetAdsController().IsRewardVideoAdsReady()) << bad.substr(0, 20);
    EXPECT_EQ(memory.files.at("ads_inhouse_data.dat"), kept) << bad.substr(0, 20);
  }
  // The video is still stored, but without a connection it is not offered.
  http.reachable = false;
  EXPECT_FALSE(GetAdsController().IsRewardVideoAdsReady());
}

TEST_F(CampaignsTest, AListIsKeptOnlyIfItsFileCouldBeReadAgainAndReadOnlyIfTheGameCouldHaveWrittenIt) {
  // Elements that leave out every field take 62 bytes and a comma each once they are kept, of the file's 4
  // MiB.
  const struct {
    // At 63 bytes each, 60,000 elements take 3,780,000 bytes and fit into 4,194,304; 70,000 take
    // 4,410,000 and do not.
    int elements;
    bool isKept;
  } cases[] = {{60000, true}, {70000, false}};
  for (const auto& [count, isKept] : cases) {
    std::string elements = Element("4", "a.png");
    for (int i = 1; i < count; ++i) elements += ",{}";
    Receive(List(elements));
    EXPECT_EQ(memory.files.contains("ads_inhouse_data.dat"), isKept) << count;
    EXPECT_EQ(log.Count("too large to keep"), isKept ? 0 : 1) << count;
    EXPECT_EQ(VorqAdsController::Instance()->IsInterstitialAdsReady(), isKept) << count;

    // As a file that was written by hand would hold it, with the host out of reach.
    Kill();
    memory.files = {{"ads_inhouse_data.dat", FrameText(list)}, {"a.png", media}};
    http.server = [](const HttpRequest&) { return FakeHttpClient::Refused(); };
    log.lines.clear();
    Start();
    Wait(4.5);
    EXPECT_EQ(log.Count("ads_inhouse_data.dat: the list is too large to keep"), isKept ? 0 : 1) << count;
    EXPECT_EQ(VorqAdsController::Instance()->IsInterstitialAdsReady(), isKept) << count;
    Kill();
    memory.files.clear();
    http.server = host;
  }
}

TEST_F(CampaignsTest, TheListIsLookedThroughOnceAndAViewsFileIsReadAwayFromTheFrame) {
  std::vector<std::string> elements;
  // Even numbers become type 4 and odd ones type 6, 20 of each.
  for (int i = 0; i < 40; ++i)
    elements.push_back(Element(i % 2 == 0 ? "4" : "6", fmt::format("{}.media", i)));
  Receive(Lists(elements));
  Wait(2);
  // Counted only after the downloads have settled, so a later lookup can come only from the
  // questions below.
  const int lookups = memory.lookups;
  VorqAdsController& campaigns = *VorqAdsController::Instance();
  for (int i = 0; i < 10; ++i) {
    EXPECT_TRUE(campaigns.IsInterstitialAdsReady());
    EXPECT_TRUE(campaigns.IsVideoRewardAdsReady());
    EXPECT_EQ(campaigns.GetAdsElementWithType("4").size(), 20u);
  }
  EXPECT_EQ(memory.lookups, lookups);

  for (const bool isVideo : {false, true}) {
    const int carried = pictures.carried, lookups = memory.lookups;
    if (isVideo) {
      GetAdsController().ShowVideoReward({}, {});
    } else {
      GetAdsController().ShowInterstitial();
    }
    // The view has asked for its file by the end of this frame, but the folder has not been
    // touched.
    Frame();
    EXPECT_EQ(memory.lookups, lookups) << isVideo;
    EXPECT_EQ(pictures.carried, carried + 1) << isVideo;
    // The decoder reads it at the next frame.
    Frame();
    EXPECT_EQ(memory.lookups, lookups + 2) << isVideo;
    ReloadScene();
  }
}

TEST_F(CampaignsTest, TheListIsAskedForEveryFiveSecondsUntilItComes) {
  http.server = [](const HttpRequest&) { return FakeHttpClient::Refused(); };
  Start();
  // Nothing is sent in the first 3.5 s. Three requests by 14.5 s, five seconds apart, mean that
  // the first went out no later than 4.5 s.
  Wait(3.5);
  EXPECT_EQ(http.requests.size(), 0u);
  Wait(11);
  EXPECT_EQ(http.requests.size(), 3u);
}

TEST_F(CampaignsTest, AVideoPaysAfterItsCountdownEvenIfItDoesNotDecode) {
  Receive(List(Element("7", "v.ogv")));
  // The countdown has to run although game time stands still. The server answers v.ogv with the
  // one-pixel PNG, so there is no video to decode.
  GetTime().SetScale(0);
  GetAdsController().ShowVideoReward(Noting("earned "), Noting("closed "));
  Wait(9.5);
  Expect("1");
  // The button must not be there before the countdown ends, and tapping a missing one throws.
  EXPECT_THROW(Tap("CloseAd"), FatalError);
  Wait(1);
  Tap("Install");
  EXPECT_THAT(urlOpener.opened, ElementsAre("market://x"));
  // Coming back twice from the opened link must neither pay the reward nor send a report again.
  LeaveAndReturn();
  LeaveAndReturn();
  Tap("CloseAd");
  EXPECT_EQ(calls, "earned ");
  EXPECT_THAT(reports, ElementsAre(Status(1, 7), Status(2, 7)));
}

TEST_F(CampaignsTest, AnInterstitialOpensNoLinkOfAnotherKind) {
  // The link has a scheme that must not be opened, so a tap on the picture does nothing, while the
  // countdown and the close button work as usual.
  Receive(List(Element("4", "a.png"), "1", "file:///etc/passwd"));
  GetAdsController().ShowInterstitial();
  Frames(2);
  Expect("5");
  Tap("CampaignMedia");
  EXPECT_THAT(urlOpener.opened, ElementsAre());
  Wait(5);
  Tap("CloseAd");
  ExpectNo("Ad");
}

TEST_F(CampaignsTest, APictureIsReadAndDecodedAfterTheFrameThatAsksForItEvenIfItsViewHasGone) {
  Receive(List(Element("4", "a.png")));
  const auto showsMedia = [] {
    return std::ranges::count_if(Screen::Buttons(), [](const std::string& button) {
      return button.find("CampaignMedia") != std::string::npos;
    });
  };
  for (const bool isViewKept : {true, false}) {
    const std::int64_t decoded = decodes.totalPixels;
    const int asked = pictures.carried;
    GetAdsController().ShowInterstitial();
    // The view goes before its picture is read. The read and the decoding still take place, but no
    // button may appear for them.
    if (!isViewKept) App().LoadScene("Services");
    Frame();
    EXPECT_EQ(pictures.carried, asked + 1);
    EXPECT_EQ(decodes.totalPixels, decoded);
    EXPECT_EQ(showsMedia(), 0);
    Frame();
    EXPECT_EQ(decodes.totalPixels, decoded + 1);
    EXPECT_EQ(showsMedia(), isViewKept ? 1 : 0);
    ReloadScene();
  }
}

TEST_F(CampaignsTest, TheIconAppearsOnlyWithAPictureThatDecodes) {
  for (const bool decodes : {false, true}) {
    media = decodes ? kOnePixelPng : "garbage";
    // The time changes with the media, from 2 to 1. With the same time the stored garbage would
    // count as complete, and the good picture would not be fetched.
    Receive(List(Element("1", "icon.png"), decodes ? "1" : "2"));
    ShowHome();
    EXPECT_EQ(Screen::Buttons().size(), decodes ? 1u : 0u);
  }
  // Only the picture that decodes is reported; the pass with garbage sends nothing.
  EXPECT_THAT(reports, ElementsAre(Status(1, 1)));
}

TEST_F(CampaignsTest, AFullScreenViewHoldsTheGameUntilItIsClosedOrItsSceneGoes) {
  Receive(List(Element("4", "a.png")));
  for (const bool isClosed : {true, false}) {
    GetAdsController().ShowInterstitial();
    // As the level-up menu does when it closes behind the ad.
    GetTime().SetScale(1);
    const double shown = GetTime().Now();
    // Six seconds outlast the countdown of 5, so game time stays held until the view goes, not
    // just until it can be closed.
    Wait(6);
    EXPECT_EQ(GetTime().Now(), shown);

    if (isClosed) {
      Tap("CloseAd");
    } else {
      ReloadScene();
    }
    Wait(1);
    // After the close or the change of scene, game time has to run again; the 0.9 leaves a little
    // room within the second waited.
    EXPECT_GT(GetTime().Now(), shown + 0.9);
  }
}

TEST_F(CampaignsTest, APictureLargerThanItsViewNeedsIsRefusedUndecodedAndNotFetchedAgain) {
  const struct {
    const char* type;
    std::string picture;
  } cases[] = {
      {"1", PngHeader(30000, 30000)},        {"1", PngHeader(16000, 16000)},
      {"1", PictureFile(1025, 1024, false)}, {"4", PictureFile(1441, 3200, true)},
      {"5", PngHeader(4096, 4096)},          {"4", std::string(VorqAdsController::kMostFileBytes + 1, 'x')},
  };
  for (const auto& [type, picture] : cases) {
    media = picture;
    Receive(List(Element(type, "big.png")));
    EXPECT_THAT(downloads, ElementsAre("big.png")) << type;
    // An empty file marks the picture as refused. It counts as stored, so the next start does not
    // fetch it again.
    EXPECT_TRUE(memory.files.at("big.png").empty()) << type;
    Receive(list);
    EXPECT_THAT(downloads, ElementsAre()) << type;
    EXPECT_FALSE(VorqAdsController::Instance()->IsInterstitialAdsReady());

    // As one stored before it was refused would be, with the host gone.
    memory.files["big.png"] = picture;
    http.server = [](const HttpRequest&) { return FakeHttpClient::Refused(); };
    Start();
    Wait(5);
    ShowHome();
    GetAdsController().ShowInterstitial();
    // A file with content counts as ready until a view has looked into it. An icon is never an
    // interstitial, so type 1 is not ready from the start.
    EXPECT_EQ(VorqAdsController::Instance()->IsInterstitialAdsReady(), type != AdsElement::kIcon) << type;
    // One frame asks for the file, the next finds that it holds no picture to show, and the file is emptied
    // at the one after.
    Frames(2);
    EXPECT_FALSE(VorqAdsController::Instance()->IsInterstitialAdsReady()) << type;
    Frame();
    EXPECT_EQ(Screen::Buttons().size(), 0u) << type;
    EXPECT_TRUE(memory.files.at("big.png").empty()) << type;
    EXPECT_EQ(decodes.largestPixels, 0) << type;
    Kill();
    memory.files.clear();
    http.server = host;
  }
}

TEST_F(CampaignsTest, APictureAsLargeAsAPhoneShowsIt) {
  const struct {
    const char* type;
    // The largest sizes that must still be shown, for an icon, for a phone held upright or
    // sideways, and for a taller phone.
    int width, height;
  } cases[] = {{"1", 1024, 1024}, {"4", 1080, 2400}, {"5", 2400, 1080}, {"4", 1440, 3200}};
  for (const auto& [type, width, height] : cases) {
    media = PictureFile(width, height, false);
    // The type also serves as the time. It differs from case to case, so the same file name is
    // fetched anew each time.
    Receive(List(Element(type, "fits.jpg"), type));
    EXPECT_EQ(memory.files.at("fits.jpg"), media) << type;
    if (type == AdsElement::kIcon) {
      ShowHome();
    } else {
      GetAdsController().ShowInterstitial();
      // One frame asks for the picture, and the next brings it.
      Frame();
      Frame();
    }
    EXPECT_EQ(decodes.largestPixels, std::int64_t(width) * height) << type;
    Kill();
    // The largest size is a running maximum. 1080 by 2400 and 2400 by 1080 have equally many
    // pixels, so without the reset the third case would pass even if nothing were decoded.
    decodes.largestPixels = 0;
  }
}

TEST_F(CampaignsTest, ElevenHomeScreensHoldOneIconAtATimeAndDecodeNoneLargerThanAnIcon) {
  constexpr int kIconPixels = 1024 * 1024;
  std::vector<std::string> elements;
  for (int i = 0; i < 8; ++i) {
    const std::string name = fmt::format("icon{}.png", i);
    mediaByName[name] = PictureFile(1024, 1024, true, {std::uint8_t(i * 30), 0, 0, 255});
    elements.push_back(Element("1", name));
    // Each good icon has a partner that is too large, so a screen must pass over half of the
    // elements to find its icon.
    mediaByName["huge" + name] = PngHeader(4096, 4096);
    elements.push_back(Element("1", "huge" + name));
  }
  Receive(Lists(elements));
  const auto heapInUse = [] {
    // mallinfo2 counts ordinary blocks and those mapped on their own apart. A large picture may
    // lie in either, so both are added.
    const auto heap = mallinfo2();
    return std::int64_t(heap.uordblks + heap.hblkhd);
  };
  std::int64_t heapAtFirst = 0;
  for (int screen = 1; screen <= 11; ++screen) {
    ReloadScene();
    log.lines.clear();
    ShowHome();
    ASSERT_EQ(Screen::Buttons().size(), 1u) << screen;
    // Taken at the second screen, after what is allocated just once. Nine more screens follow, and
    // keeping each icon would add about 36 MiB, against a limit of 4.
    if (screen == 2) heapAtFirst = heapInUse();
  }
  EXPECT_EQ(decodes.largestPixels, kIconPixels);
  // Exactly one icon is decoded per screen.
  EXPECT_EQ(decodes.totalPixels, 11 * kIconPixels);
  // Each icon that stayed would take four bytes a pixel.
  if (heapAtFirst == 0) GTEST_SKIP() << "this build's allocator does not tell its size";
  EXPECT_LT(heapInUse() - heapAtFirst, 4 * kIconPixels);
}

TEST_F(CampaignsTest, TheMediaOfDroppedCampaignsGoAndTheRestStayWithinTheirRoom) {
  constexpr std::size_t kFile = VorqAdsController::kMostFileBytes;
  static_assert(VorqAdsController::kMostMediaBytes == 2 * kFile);
  mediaByName = {{"a.ogv", std::string(kFile + 1, 'a')},
                 {"b.ogv", std::string(kFile, 'b')},
                 {"c.ogv", std::string(kFile, 'c')},
                 {"d.ogv", "d"}};
  memory.files["data.dat.damaged1"] = "the player's";
  const auto video = [](std::string_view name) { return Element("6", name); };
  // The first file is a byte too large and is emptied, so it takes no room. The next two fill the
  // room of 2 * kFile exactly, and "d.ogv" is not even asked for.
  Receive(
      Lists({video("a.ogv"), video("b.ogv"), video("c.ogv"), video("d.ogv"), video("data.dat.damaged1")}));
  EXPECT_THAT(downloads, ElementsAre("a.ogv", "b.ogv", "c.ogv"));
  EXPECT_TRUE(memory.files.at("a.ogv").empty());
  EXPECT_FALSE(memory.files.contains("d.ogv"));

  // With "c.ogv" dropped there is room for "d.ogv", and "b.ogv" stays without being fetched again.
  // The damaged save was named by the first list and is missing from this one, yet it must
  // survive.
  Receive(Lists({video("b.ogv"), video("d.ogv")}));
  EXPECT_THAT(downloads, ElementsAre("d.ogv"));
  EXPECT_FALSE(memory.files.contains("c.ogv"));
  EXPECT_EQ(memory.files.at("b.ogv").size(), kFile);
  EXPECT_EQ(memory.files.at("d.ogv"), "d");
  EXPECT_EQ(memory.files.at("data.dat.damaged1"), "the player's");

  // Refused ones count among the files.
  std::vector<std::string> many;
  // Two more names than the limit allows, so two of them stay unfetched.
  for (int i = 0; i < VorqAdsController::kMostMediaFiles + 2; ++i)
    many.push_back(Element("4", fmt::format("{}.png", i)));
  Receive(Lists(many));
  Wait(5);
  EXPECT_EQ(downloads.size(), std::size_t(VorqAdsController::kMostMediaFiles));
  EXPECT_FALSE(memory.files.contains("b.ogv"));
}

}  // namespace
}  // namespace quarnix
