#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

#include "fakes/PictureFiles.h"
#include "host/graphics/SdlRasterizer.h"
#include "host/graphics/ThreadedPictureDecoder.h"

namespace quarnix {
namespace {

/// A campaign's picture at the largest size that its view takes: an icon, or the screen. This is the work of
/// the decoder's thread.
void DecodeCampaignPicture(benchmark::State& state) {
  const int width = int(state.range(0)), height = int(state.range(1));
  const std::string file = NoisyPictureFile(width, height, state.range(2) != 0);
  SdlRasterizer rasterizer;
  for (auto _ : state) benchmark::DoNotOptimize(rasterizer.Decode(file));
  state.counters["fileBytes"] = double(file.size());
}

/// What the same picture costs the frames: the call that asks for it and the poll that brings it back. The
/// polls in between, which find nothing, are left out, as they come a frame apart in the game.
void CampaignPictureOnTheFrame(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  const int width = int(state.range(0)), height = int(state.range(1));
  const std::string file = NoisyPictureFile(width, height, state.range(2) != 0);
  SdlRasterizer rasterizer;
  ThreadedPictureDecoder decoder(rasterizer);
  for (auto _ : state) {
    // As the view reads it from its file, before it asks.
    std::string bytes = file;
    Clock::time_point start = Clock::now();
    const auto reply = decoder.Decode(std::move(bytes));
    const Clock::duration asking = Clock::now() - start;
    Clock::duration bringing{};
    while (!reply->done) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      start = Clock::now();
      decoder.Poll();
      bringing = Clock::now() - start;
    }
    if (!reply->bitmap) state.SkipWithError("the picture did not decode");
    state.SetIterationTime(std::chrono::duration<double>(asking + bringing).count());
  }
}

void CampaignPictures(benchmark::internal::Benchmark* bench) {
  bench->ArgNames({"width", "height", "png"});
  for (const auto& args :
       {std::vector<std::int64_t>{1024, 1024, 1}, {1024, 1024, 0}, {1440, 3200, 1}, {1440, 3200, 0}}) {
    bench->Args(args);
  }
}
BENCHMARK(DecodeCampaignPicture)->Apply(CampaignPictures)->Unit(benchmark::kMillisecond);
// Only the frame's share is counted, but each round waits for a whole decode, so a few rounds are enough.
BENCHMARK(CampaignPictureOnTheFrame)
    ->Apply(CampaignPictures)
    ->UseManualTime()
    ->Iterations(30)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quarnix
