#include <benchmark/benchmark.h>

#include "engine/graphics/ArtLibrary.h"
#include "engine/math/Random.h"
#include "fakes/PictureFiles.h"
#include "fakes/VirtualMachine.h"

namespace quarnix {
namespace {

/// Noise, which neither format can squeeze, so that the picture is as slow to decode as one of its size gets.
std::string NoisyPicture(int width, int height, bool isPng) {
  Random random(7);
  Bitmap bitmap(width, height);
  for (Pixel& pixel : bitmap.pixels) {
    pixel = {std::uint8_t(random.Range(0, 256)), std::uint8_t(random.Range(0, 256)),
             std::uint8_t(random.Range(0, 256)), 255};
  }
  return PictureFile(std::move(bitmap), isPng);
}

/// A campaign's picture at the largest size that its view takes: an icon, or the screen.
void DecodeCampaignPicture(benchmark::State& state) {
  const int width = int(state.range(0)), height = int(state.range(1));
  const std::string file = NoisyPicture(width, height, state.range(2) != 0);
  VirtualMachine machine;
  machine.Launch();
  for (auto _ : state) {
    benchmark::DoNotOptimize(ArtLibrary::Current().Decode(file, std::int64_t(width) * height));
  }
  state.counters["fileBytes"] = double(file.size());
}
BENCHMARK(DecodeCampaignPicture)
    ->ArgNames({"width", "height", "png"})
    ->Args({1024, 1024, 1})
    ->Args({1024, 1024, 0})
    ->Args({1440, 3200, 1})
    ->Args({1440, 3200, 0})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quarnix
