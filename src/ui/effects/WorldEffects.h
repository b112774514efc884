#pragma once

#include "core/BehaviourCore.h"
#include "core/Pool.h"
#include "engine/tween/Tween.h"

namespace quarnix {

class Animator;
class Renderer;

/// Keeps an object turned the way that the camera looks, whichever way its parent turns.
class CameraFacingBillboard : public Component {
 public:
  /// May be left out. Its roll follows its heading.
  Ref<SceneObject> targetTransform;
  Event<> OnAfterFacingCamera;

 protected:
  void FaceCamera();
  void RotateTransform();

 private:
  void OnEnabled() override;
};

class CameraFacingBillboardUpdate : public CameraFacingBillboard {
 private:
  void OnEnabled() override { OnAfterFrame(); }
  void OnAfterFrame() override;
};

/// Clears the trail on its object whenever it is enabled.
class ResetTrail : public Component {
 private:
  void OnEnabled() override;
};

/// Relays the timed events of an animator to whoever listens.
class SAnimationEventInvoker : public Component {
 public:
  Event<> OnAnimationEnter, OnAnimationStart, OnAniamtionFinish, OnBossFallen;

  void TriggerEnterEvent() { OnAnimationEnter(); }
  void TriggerStartEvent() { OnAnimationStart(); }
  void TriggerFinishEvent() { OnAniamtionFinish(); }
  void TriggerBossFallenEvent() { OnBossFallen(); }
};

/// Takes a scale in proportion to the camera's view whenever it is enabled.
class ScaleByCameraSize : public Component {
 public:
  float scaleFactor = 1;

 private:
  void OnEnabled() override;
};

/// Keeps a pointer the same size on the screen while the camera zooms.
class SDirectionPointer : public Component {
 public:
  Ref<SceneObject> pointer;

 private:
  void OnFrame() override;
};

/// Switches its object off some game time after each enabling. A random wait is drawn only once.
class SHideAfterDelay : public BehaviourCore {
 public:
  float delaySeconds = 1;
  bool useDelayRandom = false;
  Vec2 delayRange{0};

 private:
  void OnCreated() override;
  void OnEnabled() override;
};

/// The hit flash of an alien, which its animator plays.
class SSpritePingPong : public BehaviourCore {
 public:
  Ref<Animator> animator;

  virtual void TriggerPingPong();
  virtual void TriggerTransparentAnimation() {}
  void ResetAnimation();
};

/// The hit flash and the fading of a boss or mini boss.
class SBossPingPong : public SSpritePingPong {
 public:
  Ref<Renderer> bossMess;
  float duration = 0.2f;
  Color fromColor = kWhite.WithAlpha(0), toColor = kWhite.WithAlpha(0.6f);

  void TriggerPingPong() override { TriggerPingPong(duration, Repeat::Once); }
  /// Does nothing while a flash runs.
  void TriggerPingPong(float seconds, Repeat loopType);
  void TriggerPingPongLoop() { StartCoroutine(Blink()); }
  void TriggerTransparentAnimation() override;

 private:
  Routine Blink();

  TweenHandle colorUp_;
};

/// Turns a figure towards its target when it is enabled.
class SSpriteAutoFlipper : public BehaviourCore {
 public:
  /// Without one, the player.
  Ref<SceneObject> target;
  /// The second may be left out.
  Ref<Renderer> spriteRenderer, secondSpriteRenderer;

  /// False while the aliens are frozen.
  static void SetFlipable(bool isFlipable);
  void FlipSprite();

 private:
  struct Switch {
    bool isFlipable = true;
  };

  void OnCreated() override;
  void OnEnabled() override { FlipSprite(); }

  /// Kept, because a whole horde asks every frame.
  const Switch* switch_ = nullptr;
};

class SSpriteAutoFlipperUpdate : public SSpriteAutoFlipper {
 private:
  void OnFrame() override { FlipSprite(); }
};

/// Spins its object: y turns its heading, and z rolls its picture.
class SRotate : public BehaviourCore {
 public:
  Vec3 rotateVector{0, 1, 0};
  /// Degrees a second.
  float speed = 0;

 private:
  void OnAfterFrame() override;
};

/// Grows to twenty times its size and is destroyed.
class SScaleUp : public Component {
 private:
  void OnEnabled() override;
};

/// Grows steadily, starting afresh at every enabling.
class SScaleOverTime : public Component {
 public:
  float speed = 1;

 private:
  void OnCreated() override { startScale_ = Object().LocalScale(); }
  void OnEnabled() override { Object().SetLocalScale(startScale_); }
  void OnFrame() override { Object().SetLocalScale(Object().LocalScale() + speed * DeltaTime()); }

  Vec3 startScale_{1};
};

class ProjectileMoveForward : public Component {
 public:
  float speed = 1;

 private:
  void OnFrame() override { Object().Translate(Object().Forward() * (speed * DeltaTime())); }
};

/// Sends out projectiles from a fixed ring of them.
class ShootProjectile : public Component {
 public:
  Template<ProjectileMoveForward> projectile;
  int poolSize = 10;
  Vec3 offset{0};

  void Shoot();

 private:
  void OnCreated() override;

  UStaticPool<ProjectileMoveForward> pool_;
};

}  // namespace quarnix
