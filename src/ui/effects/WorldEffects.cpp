#include "ui/effects/WorldEffects.h"

#include "battle/player/SPlayer.h"
#include "core/SGameInstance.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/TrailRenderer.h"
#include "engine/math/Random.h"
#include "ui/effects/InterfaceEffects.h"

namespace quarnix {
namespace {

constexpr std::string_view kFlashFlag = "PingPong";

}  // namespace

void CameraFacingBillboard::FaceCamera() {
  if (const Ref<Camera> camera = Camera::Main()) Object().SetForward(camera->Forward());
}

void CameraFacingBillboard::RotateTransform() {
  if (targetTransform) targetTransform->SetRoll(targetTransform->LocalHeading());
}

void CameraFacingBillboard::OnEnabled() {
  FaceCamera();
  OnAfterFacingCamera();
  RotateTransform();
}

void CameraFacingBillboardUpdate::OnAfterFrame() {
  FaceCamera();
  RotateTransform();
}

void ResetTrail::OnEnabled() {
  if (auto* trail = Object().Get<TrailRenderer>()) trail->Clear();
}

void ScaleByCameraSize::OnEnabled() {
  if (const Ref<Camera> camera = Camera::Main())
    Object().SetLocalScale(camera->orthographicSize * scaleFactor);
}

void SDirectionPointer::OnFrame() {
  constexpr float kScalePerCameraSize = 0.05f;
  if (const Ref<Camera> camera = Camera::Main())
    pointer->SetLocalScale(camera->orthographicSize * kScalePerCameraSize);
}

void SHideAfterDelay::OnCreated() {
  if (useDelayRandom) delaySeconds = RulesRandom().Range(delayRange.x, delayRange.y);
}

void SHideAfterDelay::OnEnabled() {
  DelayCall({this, [this] { Object().SetActive(false); }}, GameSeconds(delaySeconds));
}

void SSpritePingPong::TriggerPingPong() { animator->SetBool(kFlashFlag, true); }

void SSpritePingPong::ResetAnimation() { animator->SetBool(kFlashFlag, false); }

void SBossPingPong::TriggerPingPong(float seconds, Repeat loopType) {
  if (colorUp_.IsRunning()) return;
  colorUp_ = TweenValue(this, fromColor, toColor, [this](Color color) { bossMess->flash = color; },
                        {.seconds = seconds, .ease = RoundBack(), .repeat = loopType});
}

void SBossPingPong::TriggerTransparentAnimation() {
  constexpr float kDelay = 1, kSeconds = 0.7f;
  TweenValue(this, bossMess->color, kWhite.WithAlpha(0), [this](Color color) { bossMess->color = color; },
             {.seconds = kSeconds, .delay = kDelay});
}

Routine SBossPingPong::Blink() {
  constexpr int kSlowBlinks = 3, kFastBlinks = 30;
  constexpr Wait kSlow = GameSeconds(0.2f), kFast = GameSeconds(0.1f);
  for (int blink = 0; blink < kSlowBlinks + kFastBlinks; ++blink) {
    const Wait wait = blink < kSlowBlinks ? kSlow : kFast;
    bossMess->flash = fromColor;
    co_yield wait;
    bossMess->flash = toColor;
    co_yield wait;
  }
}

void SSpriteAutoFlipper::SetFlipable(bool isFlipable) {
  CurrentScene().Shared<Switch>().isFlipable = isFlipable;
}

void SSpriteAutoFlipper::OnCreated() {
  switch_ = &GetScene().Shared<Switch>();
  if (!target) target = GameInstance().player->Object();
}

void SSpriteAutoFlipper::FlipSprite() {
  if (!switch_ || !switch_->isFlipable || !target) return;
  spriteRenderer->flipX = Position().x > target->Position().x;
  if (secondSpriteRenderer) secondSpriteRenderer->flipX = spriteRenderer->flipX;
}

void SRotate::OnAfterFrame() {
  const Vec3 turn = rotateVector * (speed * DeltaTime());
  Object().SetLocalHeading(std::fmod(Object().LocalHeading() + turn.y, 360.0f));
  Object().SetRoll(std::fmod(Object().Roll() + turn.z, 360.0f));
}

void SScaleUp::OnEnabled() {
  constexpr float kScale = 20, kSeconds = 0.7f;
  TweenScale(Object(), Vec3(kScale), {.seconds = kSeconds, .onEnd = {this, [this] { Object().Destroy(); }}});
}

void ShootProjectile::OnCreated() { pool_ = FilledPool(projectile, poolSize, {.hidePosition = Vec3(0)}); }

void ShootProjectile::Shoot() {
  SceneObject& shot = pool_.GetObject()->Object();
  shot.SetPosition(Position() + offset);
  shot.SetActive(true);
}

}  // namespace quarnix
