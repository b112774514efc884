/*
 * Fills a scene with randomly placed aliens, orbs and particle effects over a tiled ground, and
 * times a frame together with the building of its draw list. One second of frames and a first
 * build run before the timing, so that their cost stays out of the result. The counters are taken
 * once, after the loop.
 */
#include <benchmark/benchmark.h>

#include "engine/animation/RigRenderer.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/math/Random.h"
#include "engine/scene/Scene.h"
#include "fakes/VirtualMachine.h"

namespace quarnix {
namespace {

constexpr int kOrbs = 300, kEffects = 20;
constexpr int kOneFlashIn = 10;
/// About a third of this circle is on the screen.
constexpr float kHordeRadius = 17;

SceneObject& Scattered(float radius) {
  SceneObject& object = CurrentScene().Create("Scattered");
  const Vec2 place = LooksRandom().InsideUnitCircle() * radius;
  // The flat random point lies on the ground plane: its y becomes the scene's z, and the height
  // stays 0.
  object.SetPosition({place.x, 0, place.y});
  return object;
}

void BuildHorde(int aliens) {
  // A radius of 0 scales the random point away, so the camera and the ground stand at the origin,
  // in the middle of the horde.
  Scattered(0).Add<Camera>();
  Scattered(0).Add<SpriteRenderer>(
      "grounds/moon",
      SpriteStyle{.layer = SortingLayer::Ground, .size = Vec2(100), .flat = true, .tiled = true});
  const Rig kinds[] = {"aliens/gloop", "aliens/pincher", "aliens/flitter", "aliens/boulder"};
  for (int i = 0; i < aliens; ++i) {
    const Ref<RigRenderer> alien =
        Scattered(kHordeRadius).Add<RigRenderer>(LooksRandom().Pick(kinds), "walk");
    // Indices 0, 10, 20 and so on flash, which makes 90 of 900 aliens.
    if (i % kOneFlashIn == 0) alien->flash = kWhite.WithAlpha(0.7f);
  }
  for (int i = 0; i < kOrbs; ++i) {
    // Half the radius is a quarter of the area, so the orbs lie closer to the middle than the
    // horde does.
    Scattered(kHordeRadius / 2)
        .Add<SpriteRenderer>("pickups/exp_green", SpriteStyle{.layer = SortingLayer::Pickups});
  }
  for (int i = 0; i < kEffects; ++i) {
    Scattered(kHordeRadius / 3)
        .Add<ParticleSystem>(ParticleStyle{
            .picture = "effects/spark", .rate = 30, .size = 0.4f, .speed = 5, .drag = 3, .additive = true});
  }
}

/// A whole frame of a still horde, up to the finished draw list.
void DrawHorde(benchmark::State& state) {
  VirtualMachine machine;
  machine.Launch();
  BuildHorde(int(state.range(0)));
  machine.Wait(1);
  const DrawList& list = GetGraphics().BuildDrawList();
  for (auto _ : state) {
    machine.Frame();
    GetGraphics().BuildDrawList();
  }
  state.counters["drawCalls"] = double(list.Batches().size());
  // Each quad has four vertices, so 4000 vertices count as 1000 quads.
  state.counters["quads"] = double(list.Vertices().size() / 4);
}
BENCHMARK(DrawHorde)->Name("Graphics/Horde")->Arg(900)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quarnix
