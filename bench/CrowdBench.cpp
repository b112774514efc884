/*
 * Times single frames of a physics scene in which solid bodies all steer for the origin and block
 * each other. The chasers set only a velocity, while the orbiters place their triggers directly.
 * The crowd first runs untimed for 20 seconds, so that the timed frames find it packed.
 */
#include <benchmark/benchmark.h>

#include "engine/physics/Physics.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scene.h"
#include "fakes/VirtualMachine.h"

namespace quarnix {
namespace {

constexpr Layer kCrowd{0}, kTriggers{1};
constexpr float kRadius = 0.4f, kTriggerRadius = 0.5f, kSpeed = 2, kOrbitSpeed = 6, kGoldenAngle = 137.5f;
constexpr int kTriggerCount = 100;
constexpr double kSecondsToPack = 20;

class Chaser : public Component {
 public:
  Ref<Body> body;

 private:
  void OnFrame() override { body->velocity = Normalized(-Position()) * kSpeed; }
};

class Orbiter : public Component {
 public:
  float orbit = 0, heading = 0;
  int hits = 0;

 private:
  void OnFrame() override {
    // Distance over radius is an angle in radians, so the speed along the circle is the same on
    // any orbit: an orbit of 3 turns by 2 radians a second. The orbit must be set before the first
    // frame, as 0 would divide by zero.
    heading += Degrees(kOrbitSpeed * DeltaTime() / orbit);
    Object().SetPosition(DirectionOf(heading) * orbit);
  }
  void OnTriggerEnter(Collider&) override { ++hits; }
};

/// A whole frame of a packed crowd that presses towards one point while triggers circle through it.
void Crowd(benchmark::State& state) {
  VirtualMachine machine;
  machine.Launch();
  GetPhysics().LetMeet(kCrowd, {kCrowd, kTriggers});

  const auto count = float(state.range(0));
  for (float i = 0; i < count; ++i) {
    SceneObject& object = CurrentScene().Create("Chaser");
    object.SetPosition(DirectionOf(kGoldenAngle * i) * (0.6f * std::sqrt(i + 0.5f)));
    object.Add<Chaser>()->body = object.Add<Body>();
    object.Add<SphereCollider>(kCrowd, kRadius, Touch::Solid);
  }
  for (float i = 0; i < kTriggerCount; ++i) {
    SceneObject& object = CurrentScene().Create("Orbiter");
    object.Add<SphereCollider>(kTriggers, kTriggerRadius);
    const auto orbiter = object.Add<Orbiter>();
    // The root spreads the orbits evenly by area over a disc as large as all the bodies together:
    // with 300 chasers they run from about 0.49 to 6.9.
    orbiter->orbit = kRadius * std::sqrt(count * (i + 0.5f) / kTriggerCount);
    orbiter->heading = kGoldenAngle * i;
  }

  machine.Wait(kSecondsToPack);
  for (auto _ : state) machine.Frame();
}

BENCHMARK(Crowd)->Name("Physics/Crowd")->Arg(300)->Arg(900)->Arg(3000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quarnix
