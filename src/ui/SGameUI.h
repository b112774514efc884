#pragma once

#include "core/BehaviourCore.h"
#include "engine/tween/Tween.h"

namespace quarnix {

/// What pops in grows from this share of its size, and shrinks back to it when it leaves.
inline constexpr float kPopupMenuLowerScale = 0.7f;
inline constexpr float kPopSeconds = 0.2f;

constexpr TimeBase TimeBaseOf(bool obeyTimeScale) { return obeyTimeScale ? TimeBase::Game : TimeBase::Real; }

/// Silent in a scene without a sound controller.
void PlayClickSound();

/// The base of screens, widgets and popups.
class SGameUI : public BehaviourCore {
 public:
  virtual void Display() { Object().SetActive(true); }
  /// Displays it after that much game time.
  virtual void DisplayAfter(float delay);
  virtual void Hide() { Object().SetActive(false); }
  virtual void Destroy() { Object().Destroy(); }
};

/// An element that pops in and out.
class SAnimAppearance : public SGameUI {
 public:
  /// Whether it opens in game time. It always closes in real time.
  bool obeyTimeScale = false;

  void Display() override;
  void DisplayAfter(float delay) override;
  virtual void HideWithAnimation();
  virtual void DestroyWithAnimation();

 protected:
  virtual float AnimDuration() const { return kPopSeconds; }
  virtual void OnOpenAnimationStart() {}
  virtual void OnOpenAnimationEnd() {}

 private:
  void Grow(float delay, Callback<> onStart);
  void Shrink(Callback<> onEnd);

  Vec3 defaultScale_{1};
  TweenHandle tween_;
};

}  // namespace quarnix
