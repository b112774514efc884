/*
 * Gives a figure an animator that rests until its "PingPong" condition, then spends 0.16 seconds
 * playing "hit" over the rig while it drives `light`, and falls back to rest.
 */
#include "scenes/battle/combat/Figures.h"

#include "engine/animation/Animator.h"

namespace quarnix {

Ref<SSpritePingPong> AddHitFlash(const Ref<RigRenderer>& figure, const Callback<float>& light) {
  constexpr float kSeconds = 0.16f;
  const auto pingPong = figure->Object().Add<SSpritePingPong>();
  const auto animator = pingPong->animator = figure->Object().Add<Animator>();
  // Holds `light` at 0, so no glow outlasts the flash.
  animator->AddState("Rest").Key({{0, 0}}, light);
  animator->AddState("PingPong", {.seconds = kSeconds, .next = "Rest"})
      .Key({{0.3f, 1}, {1, 0}}, light)
      .At(0, {figure, [figure] { figure->rig.PlayOver("hit"); }})
      .At(kSeconds, {pingPong, &SSpritePingPong::ResetAnimation});
  animator->AddTransition({.from = "Rest", .to = "PingPong", .when = "PingPong"});
  return pingPong;
}

}  // namespace quarnix
