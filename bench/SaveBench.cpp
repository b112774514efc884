#include <benchmark/benchmark.h>

#include "core/Utils.h"
#include "data/save/GameData.h"
#include "data/save/SaveCodec.h"

namespace quarnix {
namespace {

/// All the work of one save but the disk's.
void SaveWithFullBag(benchmark::State& state) {
  constexpr int kItems = 1000;
  GameData data({{CollectibleType::Coin, 123'456}}, LocalTime{});
  for (int i = 0; i < kItems; ++i) {
    const EquipmentType type = kEquipmentTypes[static_cast<std::size_t>(i) % kEquipmentTypes.size()];
    data.equipments.collection.push_back(std::make_shared<Equipment>(type, 1 + i % 50, 1 + i % kGodTier));
  }

  std::string bytes;
  for (auto _ : state) {
    bytes = Utils::XOROperator(SaveToJson(data), "thirteen-long");
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(SaveWithFullBag)->Name("Save/1000items")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quarnix
