#include <benchmark/benchmark.h>

#include <unistd.h>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <functional>
#include <thread>

#include "Allocations.h"
#include "data/save/AdsCampaign.h"
#include "data/save/FramedText.h"
#include "engine/scene/Scene.h"
#include "fakes/PictureFiles.h"
#include "host/files/DiskFolders.h"
#include "host/graphics/SdlRasterizer.h"
#include "host/video/TheoraDecoder.h"
#include "playtest/Playtest.h"
#include "playtest/Screen.h"
#include "scenes/DataHolders.h"
#include "scenes/Sounds.h"
#include "scenes/services/Services.h"
#include "services/ads/AdsController.h"
#include "services/cross_promotion/VorqAdsController.h"
#include "services/cross_promotion/VorqAdsViews.h"

namespace quarnix {
namespace {

using Clock = std::chrono::steady_clock;

/// A folder of its own for the game's files, on the disk, as a player's are.
class ScratchFolder {
 public:
  ScratchFolder()
      : path_(std::filesystem::temp_directory_path() / fmt::format("quarnix-bench-{}", getpid())) {
    std::filesystem::remove_all(path_);
  }
  ~ScratchFolder() { std::filesystem::remove_all(path_); }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

/// Of the calling thread.
double WorkSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

void BuildServices(Scene& scene) {
  BuildDataHolders(scene);
  BuildSoundController(scene);
  BuildLastingServices(scene);
}

/// The lasting services on an empty screen, with a campaign host that serves `list` and `media`.
class CampaignGame : public Playtest {
 public:
  /// Its decoder has a thread of its own, as on the desktop, so that its frames are those of a player.
  explicit CampaignGame(const ScratchFolder& folder)
      : Playtest(1, {.dataFolder = folder.Path(), .isDecoderThreaded = true}, [] {
          return SceneCatalog{{"Services", BuildServices}};
        }) {
    settings.campaignHost = "https://host";
    ads.mood = FakeAdNetwork::Mood::Unavailable;
    http.server = [this](const HttpRequest& request) {
      if (request.url.starts_with("https://host/api/camp/get")) return FakeHttpClient::Ok(list);
      if (request.jsonBody) return FakeHttpClient::Ok("");
      return isServingMedia ? FakeHttpClient::Ok(media) : FakeHttpClient::Refused();
    };
  }

  /// Until the list has been asked for, and then until the condition holds.
  void Start(const std::function<bool()>& condition) {
    Launch();
    Wait(4.5);
    SlowestFrameUntil(condition);
  }

  static VorqAdsController& Campaigns() { return *VorqAdsController::Instance(); }

  /// How long the next frame takes.
  double TimedFrame() {
    const double startOfWork = WorkSeconds();
    const Clock::time_point start = Clock::now();
    Frame();
    lastWorkSeconds = WorkSeconds() - startOfWork;
    return std::chrono::duration<double>(Clock::now() - start).count();
  }

  /// Runs frames until the condition holds, and gives the slowest of them. The decoder's thread may take
  /// longer than the frames, so they go on for up to a minute of the clock on the wall.
  double SlowestFrameUntil(const std::function<bool()>& condition) {
    const Clock::time_point start = Clock::now();
    double slowest = 0;
    while (!condition() && Clock::now() - start < std::chrono::minutes(1)) {
      slowest = std::max(slowest, TimedFrame());
      slowestWorkSeconds = std::max(slowestWorkSeconds, lastWorkSeconds);
    }
    untilSeconds = std::chrono::duration<double>(Clock::now() - start).count();
    return slowest;
  }

  /// How long the last wait took.
  double untilSeconds = 0;
  /// Of the frame's own thread, in the last frame and the slowest so far. On a busy machine the clock on the
  /// wall also counts the time that the frame waited for a core.
  double lastWorkSeconds = 0, slowestWorkSeconds = 0;

  std::string list, media;
  bool isServingMedia = true;
};

/// The host leaves out what the game does not need, and any address brings the media.
std::string Element(std::string_view type, std::string_view name) {
  return fmt::format(R"({{"type":"{}","name":"{}"}})", type, name);
}

std::string ListOf(std::string_view elements) {
  return fmt::format(
      R"({{"code":0,"result":[{{"id":"c","pknId":"p","targetUrl":"","arrImages":[{}],"time":1}}]}})",
      elements);
}

/// As many copies of the element as a list of 1 MiB holds.
std::string FullList(std::string_view element) {
  constexpr std::size_t kListBytes = std::size_t{1} << 20;
  std::string elements(element);
  while (elements.size() + element.size() + 100 < kListBytes) elements.append(",").append(element);
  return ListOf(elements);
}

/// As many intros one after the other as a campaign's file may hold: a video of 32 MiB.
std::string LongVideo() {
  const std::string intro = DiskAssetFolder().Read("video/intro.ogv");
  std::string video;
  while (video.size() + intro.size() <= VorqAdsController::kMostFileBytes) video += intro;
  return video;
}

/// The frame in which a full-screen view starts, with its media in a file of the largest size that it takes.
/// The frames after it, which take in the picture that the decoder made, are left out.
void ShowCampaignMedia(benchmark::State& state) {
  const bool isVideo = state.range(0) != 0;
  ScratchFolder folder;
  CampaignGame game(folder);
  game.media = isVideo ? LongVideo() : NoisyPictureFile(1440, 3200, true);
  game.list = ListOf(Element(isVideo ? "6" : "4", "media"));
  const auto isStored = [&] {
    std::error_code missing;
    return std::filesystem::file_size(folder.Path() / "media", missing) == game.media.size();
  };
  const auto isReady = [isVideo] {
    VorqAdsController& campaigns = CampaignGame::Campaigns();
    return isVideo ? campaigns.IsVideoRewardAdsReady() : campaigns.IsInterstitialAdsReady();
  };
  game.Start(isReady);
  if (!isStored() || !isReady()) return state.SkipWithError("the media were not stored");

  for (auto _ : state) {
    if (isVideo) {
      ServiceAccess::GetAdsController().ShowVideoReward({}, {});
    } else {
      ServiceAccess::GetAdsController().ShowInterstitial();
    }
    state.SetIterationTime(game.TimedFrame());
    state.PauseTiming();
    // Its countdown starts at once.
    const bool isShown = Screen::Shows(isVideo ? "10" : "5");
    App().LoadScene("Services");
    game.Frames(2);
    state.ResumeTiming();
    if (!isShown) return state.SkipWithError("no view was shown");
  }
  state.counters["fileBytes"] = double(game.media.size());
}
BENCHMARK(ShowCampaignMedia)
    ->Name("Campaign/ShowMedia")
    ->ArgName("video")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

/// What the decoder's thread does for a view of the last benchmark: it reads the file, and decodes the
/// picture or opens the video.
void ReadCampaignMedia(benchmark::State& state) {
  const bool isVideo = state.range(0) != 0;
  ScratchFolder scratch;
  DiskDataFolder folder(scratch.Path());
  folder.Replace("media", isVideo ? LongVideo() : NoisyPictureFile(1440, 3200, true));
  SdlRasterizer rasterizer;
  TheoraDecoder videos;
  for (auto _ : state) {
    auto media = isVideo ? MediaFile(folder, "media", videos)
                         : MediaFile(folder, "media", rasterizer,
                                     MostPicturePixels(AdsElement::kVerticalInterstitial));
    media.Run();
    if (!(isVideo ? bool(media.video) : bool(media.bitmap)))
      return state.SkipWithError("the media did not open");
  }
}
BENCHMARK(ReadCampaignMedia)
    ->Name("Campaign/ReadMediaAwayFromTheFrame")
    ->ArgName("video")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

/// The slowest frame of a launch whose list brings a video of 32 MiB, which is downloaded and stored.
void StoreCampaignMedia(benchmark::State& state) {
  ScratchFolder folder;
  CampaignGame game(folder);
  game.media = LongVideo();
  game.list = ListOf(Element("6", "media"));
  double untilStored = 0;
  game.slowestWorkSeconds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove(folder.Path() / "media");
    game.Launch();
    game.Wait(3.9);
    const std::filesystem::path media = folder.Path() / "media";
    const auto isStored = [&] {
      std::error_code missing;
      return std::filesystem::file_size(media, missing) == game.media.size();
    };
    state.SetIterationTime(game.SlowestFrameUntil(isStored));
    untilStored = std::max(untilStored, game.untilSeconds);
    if (!isStored()) {
      state.SkipWithError("the media were not stored");
    }
    game.Kill();
    state.ResumeTiming();
  }
  state.counters["untilStoredMs"] = untilStored * 1e3;
  state.counters["slowestWorkMs"] = game.slowestWorkSeconds * 1e3;
}
BENCHMARK(StoreCampaignMedia)
    ->Name("Campaign/StoreMedia")
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

/// Whether an interstitial and a video are ready, as a revive offer or a result screen asks, with a list of
/// 1 MiB: of elements that name nothing and are of no type, as a file that was written by hand may hold; of
/// elements whose media are there, all under one name; and of elements each under a name of its own, whose
/// media have not come.
void AskReadiness(benchmark::State& state) {
  ScratchFolder folder;
  CampaignGame game(folder);
  game.media = NoisyPictureFile(64, 64, true);
  const int shape = int(state.range(0));
  if (shape == 0) {
    game.Launch();
    game.Data().Replace(AdsCampaignCollection::kFileName, FrameText(FullList("{}")));
    game.Kill();
    // The host is never reached, so that the list in the file stays in use.
    game.list = "";
    game.http.server = [](const HttpRequest&) { return FakeHttpClient::Refused(); };
  } else if (shape == 1) {
    game.list = FullList(Element("4", "media"));
  } else {
    std::string elements;
    for (int i = 0; elements.size() < (std::size_t{1} << 20) - 1000; ++i) {
      elements += (i == 0 ? "" : ",") + Element("4", fmt::format("{}", i));
    }
    game.list = ListOf(elements);
    game.isServingMedia = false;
  }
  // Until the list is in use: the media are there, or the host or the media are found out of reach.
  game.Start([&game] {
    return CampaignGame::Campaigns().IsInterstitialAdsReady() || game.log.Count("Couldn't connect") > 0;
  });
  VorqAdsController& campaigns = CampaignGame::Campaigns();
  if (campaigns.IsInterstitialAdsReady() != (shape == 1))
    return state.SkipWithError("the list is not in use");
  for (auto _ : state) {
    benchmark::DoNotOptimize(campaigns.IsInterstitialAdsReady());
    benchmark::DoNotOptimize(campaigns.IsVideoRewardAdsReady());
  }
}
BENCHMARK(AskReadiness)
    ->Name("Campaign/Readiness")
    ->ArgName("list")
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMicrosecond);

/// The slowest frame of those in which a launch reads a list of 1 MiB from its file, and again when the host
/// cannot be reached; or reads it and takes in the same list from the host, or a list of as much that it
/// refuses; or reads the second list from its file twice. With the most that the heap held at once beyond
/// what it held before, and what it holds for the list afterwards.
void TakeInList(benchmark::State& state) {
  const bool isReceived = state.range(0) == 1 || state.range(0) == 2;
  ScratchFolder folder;
  CampaignGame game(folder);
  game.list = FullList(Element("4", "media"));
  // No media come, so that only the list counts.
  game.isServingMedia = false;
  game.Start([&] { return std::filesystem::exists(folder.Path() / AdsCampaignCollection::kFileName); });
  // Elements that name nothing, which would take more than the file's room once every field is written, and
  // which only a file written by hand holds.
  if (state.range(0) == 3) game.Data().Replace(AdsCampaignCollection::kFileName, FrameText(FullList("{}")));
  game.Kill();
  if (!isReceived) game.http.server = [](const HttpRequest&) { return FakeHttpClient::Refused(); };
  if (state.range(0) == 2) game.list = FullList("{}");

  std::int64_t peak = 0, kept = 0;
  double untilIn = 0;
  game.slowestWorkSeconds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    game.Launch();
    // Up to the frame before the list is read.
    game.Wait(3.9);
    game.log.lines.clear();
    ResetPeakHeapBytes();
    const std::int64_t before = HeapBytes();
    // Then the host is found out of reach and the list is read again, or the media cannot be fetched, or the
    // list is refused.
    state.SetIterationTime(game.SlowestFrameUntil([&game, isReceived] {
      return game.log.Count("Couldn't connect") > (isReceived ? 0 : 1) || game.log.Count("too large") > 0;
    }));
    untilIn = std::max(untilIn, game.untilSeconds);
    // The list that was replaced goes at the decoder's next job.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    peak = std::max(peak, PeakHeapBytes());
    kept = HeapBytes() - before;
    game.Kill();
    state.ResumeTiming();
  }
  state.counters["peakHeapMB"] = double(peak) / 1e6;
  state.counters["keptHeapMB"] = double(kept) / 1e6;
  state.counters["untilInMs"] = untilIn * 1e3;
  state.counters["slowestWorkMs"] = game.slowestWorkSeconds * 1e3;
}
BENCHMARK(TakeInList)
    ->Name("Campaign/TakeInList")
    ->ArgName("list")
    ->DenseRange(0, 3)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quarnix
