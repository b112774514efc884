#include <benchmark/benchmark.h>

#include "core/GameEvent.h"
#include "data/SDataController.h"
#include "data/save/GameData.h"
#include "engine/graphics/Graphics.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/ScrollView.h"
#include "equipment/hero/SHeroState.h"
#include "equipment/merge/MergeRules.h"
#include "playtest/Playtest.h"

namespace quarnix {
namespace {

constexpr int kItems = 1000;

EquipmentCollection& Owned() { return ServiceAccess::DataController().GetGameData().equipments; }
EquipmentList& Bag() { return Owned().collection; }

void FillBag(int highestTier) {
  Bag().clear();
  for (int i = 0; i < kItems; ++i) {
    const EquipmentType type = kEquipmentTypes[static_cast<std::size_t>(i) % kEquipmentTypes.size()];
    Bag().push_back(std::make_shared<Equipment>(type, 1 + i % 10, 1 + i % highestTier));
  }
}

void OpenFullBag(Playtest& game) {
  game.PatchSave(R"({"firstTimeOpen": true, "functionLockSateData": {"lockStates": [
      {"id": 0, "lockState": 1, "notificationEnable": false}, {"id": 2, "lockState": 1, "notificationEnable": false}]}})");
  game.LaunchIntoMain();
  game.Wait(1);
  FillBag(kGodTier);
  game.Tap("HeroTab");
  game.WaitFor("Merge");
}

/// One item changes its tier, which unsettles the order, and both saves go to memory.
void ChangeEquipment(benchmark::State& state) {
  Playtest game;
  OpenFullBag(game);
  for (auto _ : state) {
    Equipment& item = *Bag()[kItems / 2];
    item.tier = item.tier % kGodTier + 1;
    ServiceAccess::Events().OnEquipmentChange();
    game.Frame();
  }
}
BENCHMARK(ChangeEquipment)->Name("Hero/Change/1000items")->Unit(benchmark::kMillisecond);

/// A whole frame up to the finished draw list, a little further down each time.
void ScrollBag(benchmark::State& state) {
  constexpr float kStep = 0.002f;
  Playtest game;
  OpenFullBag(game);
  ScrollView& bag = *CurrentScene().Find<SHeroState>()->Object().GetInChildren<ScrollView>();
  GetGraphics().BuildDrawList();
  float position = 0;
  for (auto _ : state) {
    position = std::fmod(position + kStep, 1.0f);
    bag.SetNormalizedPosition(position);
    game.Frame();
    GetGraphics().BuildDrawList();
  }
}
BENCHMARK(ScrollBag)->Name("Hero/Scroll/1000items")->Unit(benchmark::kMillisecond);

/// The rules alone, until nothing is left to merge.
void MergeEverything(benchmark::State& state) {
  Playtest game;
  OpenFullBag(game);
  for (auto _ : state) {
    FillBag(1);
    EquipmentList candidates = OwnedItems(), results;
    while (MergePass(candidates, results) > 0) continue;
  }
}
BENCHMARK(MergeEverything)->Name("Hero/MergeAll/1000items")->Unit(benchmark::kMillisecond);

/// So many materials of each kind, and the tap that opens the merge screen over a full bag, up to its first
/// frame; then the tap that chooses the first item, an Epic one, which lists the materials that it can take.
void OpenMergeScreen(benchmark::State& state) {
  Playtest game;
  OpenFullBag(game);
  FillBag(kEpicTier + 1);
  for (const auto& counter : Owned().Materials()) counter->amount = int(state.range(0));
  for (auto _ : state) {
    game.Tap("MergeButton");
    game.Frame();
    game.Tap("Candidate");
    game.Frame();
    state.PauseTiming();
    game.Tap("Back");
    game.Frame();
    state.ResumeTiming();
  }
}
BENCHMARK(OpenMergeScreen)
    ->Name("Hero/OpenMerge/1000items")
    ->ArgName("materialsOfEachKind")
    ->Arg(0)
    ->Arg(1000)
    ->Arg(10'000)
    ->Arg(1'000'000'000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quarnix
