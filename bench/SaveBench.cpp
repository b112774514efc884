#include <benchmark/benchmark.h>

#include "core/Utils.h"
#include "data/save/GameData.h"
#include "data/save/SaveCodec.h"

namespace quarnix {
namespace {

GameData WithFullBag() {
  GameData data({{CollectibleType::Coin, 123'456}}, LocalTime{});
  for (std::size_t i = 0; i < EquipmentCollection::kMostItems; ++i) {
    const EquipmentType type = kEquipmentTypes[i % kEquipmentTypes.size()];
    data.equipments.collection.push_back(
        std::make_shared<Equipment>(type, 1 + int(i) % 50, 1 + int(i) % kGodTier));
  }
  return data;
}

/// All the work of one save but the disk's, with the fullest bag that play makes.
void SaveWithFullBag(benchmark::State& state) {
  const GameData data = WithFullBag();
  std::string bytes;
  for (auto _ : state) {
    bytes = Utils::XOROperator(SaveToJson(data), "thirteen-long");
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(SaveWithFullBag)->Name("Save/fullBag")->Unit(benchmark::kMillisecond);

/// All the work of one read but the disk's, tables and repairs included, with the fullest bag.
void ReadWithFullBag(benchmark::State& state) {
  const std::string bytes = Utils::XOROperator(SaveToJson(WithFullBag()), "thirteen-long");
  for (auto _ : state) {
    GameData data({}, LocalTime{});
    benchmark::DoNotOptimize(ReadSave(Utils::XOROperator(bytes, "thirteen-long"), data));
  }
  state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(ReadWithFullBag)->Name("Read/fullBag")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quarnix
