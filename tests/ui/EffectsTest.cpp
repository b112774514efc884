/*
 * Steps three effects through the engine's frames and checks what they show at chosen moments.
 * Each test wires the components' references by hand, then uses Wait or Frame to let the effect
 * advance before looking at colour, scale or flip.
 */
#include "engine/graphics/SpriteRenderer.h"
#include "engine/widgets/Image.h"
#include "support/EngineTest.h"
#include "ui/effects/InterfaceEffects.h"
#include "ui/effects/WorldEffects.h"

namespace quarnix {
namespace {

class EffectsTest : public EngineTest {};

TEST_F(EffectsTest, AWarningLastsThreeSecondsOfGameTime) {
  GetTime().SetScale(0);
  const auto warning = Instantiate<SWarning>([](Scene& scene) {
    auto banner = scene.Create("Warning").Add<SWarning>();
    banner->redAlert = AddSolid(banner, kWhite);
    banner->titleWarning = AddSolid(banner, kWhite);
    return banner;
  });
  Wait(4);
  // Four seconds at scale 0 leave the banner alive and at full size. The 2.5 and 0.6 seconds after
  // that add up to 3.1, just past its life.
  EXPECT_EQ(warning->titleWarning->Object().LocalScale(), Vec3(1));
  GetTime().SetScale(1);
  Wait(2.5);
  EXPECT_NEAR(warning->redAlert->GetColor().a, 0.2f, 0.02f);
  Wait(0.6);
  EXPECT_FALSE(warning);
}

TEST_F(EffectsTest, ASecondHitDoesNotRestartABossFlash) {
  const auto flash = Spawn<SBossPingPong>();
  flash->bossMess = flash->Object().Add<SpriteRenderer>();
  flash->TriggerPingPong();
  Wait(0.1);
  // A restart here would leave the flash near its peak 0.12 seconds later, not back at fromColor.
  flash->TriggerPingPong();
  EXPECT_NEAR(flash->bossMess->flash.a, flash->toColor.a, 0.05f);
  Wait(0.12);
  EXPECT_EQ(flash->bossMess->flash, flash->fromColor);
}

TEST_F(EffectsTest, FiguresFaceTheirTargetUnlessFrozen) {
  const auto flipper = Instantiate<SSpriteAutoFlipper>([](Scene& scene) {
    auto alien = scene.Create("Alien").Add<SSpriteAutoFlipperUpdate>();
    alien->spriteRenderer = alien->Object().Add<SpriteRenderer>();
    alien->target = scene.Create("Target");
    return alien;
  });
  flipper->target->SetPosition({-1, 0, 0});
  // Set through the class, so the switch belongs to no single flipper.
  SSpriteAutoFlipper::SetFlipable(false);
  Frame();
  EXPECT_FALSE(flipper->spriteRenderer->flipX);
  SSpriteAutoFlipper::SetFlipable(true);
  Frame();
  EXPECT_TRUE(flipper->spriteRenderer->flipX);
}

}  // namespace
}  // namespace quarnix
