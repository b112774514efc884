/*
 * Times a frame and the draw list built after it for a scrolling grid of 200 tiles, alone and
 * beside 20 inactive copies, so that the two results show what hidden widgets cost.
 */
#include <benchmark/benchmark.h>

#include "engine/graphics/Graphics.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Widgets.h"
#include "fakes/VirtualMachine.h"

namespace quarnix {
namespace {

constexpr int kTiles = 200;

SceneObject& BuildBag() {
  SceneObject& screen = CurrentScene().Create("Bag");
  const Ref<ScrollView> bag = AddScrollView(AddCanvas(screen), Axis::Vertical);
  bag->Content().layout = Layout::Grid(Vec2(180), Vec2(24));
  for (int i = 0; i < kTiles; ++i) {
    const Ref<Image> tile = AddPanel(bag->Content(), "items/mars_suit_1");
    AddImage(tile, "items/category_armor", {.anchor = Anchor::TopLeft, .size = Vec2(48)});
    AddLabel(tile, "Lv." + std::to_string(i), {.size = 32, .outline = 3}, {.anchor = Anchor::BottomRight});
    MakeButton(tile);
  }
  return screen;
}

/// A whole frame of a full bag, up to the finished draw list, beside a number of hidden ones.
void DrawBag(benchmark::State& state) {
  VirtualMachine machine;
  machine.Launch();
  BuildBag();
  // With the argument 20 this adds 20 * 200 = 4,000 tiles that exist but are inactive; the bag
  // built before stays active.
  for (int i = 0; i < state.range(0); ++i) BuildBag().SetActive(false);
  // One build before the loop keeps work that only a first build does out of the timing.
  GetGraphics().BuildDrawList();
  for (auto _ : state) {
    machine.Frame();
    GetGraphics().BuildDrawList();
  }
}
BENCHMARK(DrawBag)->Name("Widgets/BagBesideHidden")->Arg(0)->Arg(20)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quarnix
