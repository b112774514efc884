#pragma once

#include "core/BehaviourCore.h"
#include "engine/tween/Tween.h"

namespace quarnix {

class Canvas;
class Image;
class Label;
class Widget;

/// Rises to 1 halfway and comes back.
Curve RoundBack();

/// The banner that announces a boss or a crowd. It destroys itself after three seconds of game time.
class SWarning : public Component {
 public:
  Ref<Image> redAlert, titleWarning;
  Color alpha = kWhite.WithAlpha(0.2f);

 private:
  void OnEnabled() override;
};

/// Swells and shrinks without end.
class SHeaving : public Component {
 public:
  float scaleFactor = 1.1f;
  float duration = 0.6f;
  bool obeyTimeScale = false;
  bool playAnimationOnStart = false;

  void StartHeavingAnimation();
  void StopAndHide();

 private:
  void OnFirstFrame() override;

  TweenHandle tween_;
  std::optional<Vec3> restScale_;
};

/// Slides a tiled image. Speeds are in tiles a second.
class SMovingBG : public Component {
 public:
  Ref<Image> image;
  float horizontalSpeed = 0, verticalSpeed = 0, verticalOffset = 0;

 private:
  void OnFrame() override;
};

/// Floats up and down about its place in the layout.
class FloatingEffect : public Component {
 public:
  float floatStrength = 35;
  TimeBase time = TimeBase::Game;

 private:
  void OnCreated() override { rest_ = Object().LocalPosition(); }
  void OnFrame() override;

  Vec3 rest_{0};
};

/// Turns in the plane of the screen, in degrees a second.
class RotateEffect : public Component {
 public:
  float speed = 35;
  TimeBase time = TimeBase::Game;

 private:
  void OnFrame() override;
};

/// Moves a tooltip sideways to keep it on the screen, while its pointer stays over what it explains.
class KeepOnScreen : public Component {
 public:
  Ref<Widget> pointer;

 private:
  void OnAfterFrame() override;
};

/// Matches a canvas to the height of a wide screen and to the width of a narrow one.
class SCanvasAutoScale : public BehaviourCore {
 public:
  Ref<Canvas> canvas;
  float delay = 0;

 protected:
  static bool IsScreenWide();
  virtual void RescaleElements();

 private:
  void OnEnabled() override;
};

/// Spreads a grid over six columns on a wide screen.
class SGridLayoutAutoScale : public SCanvasAutoScale {
 public:
  static constexpr int NUMBER_OF_COLUMN = 6;

  Ref<Widget> gridLayoutGroup;
  int columnCount = 5;

 private:
  void RescaleElements() override;
};

/// Sizes a container to its text during its first ten frames.
class TextContainerFitter : public Component {
 public:
  Ref<Widget> rect;
  Ref<Label> text;
  bool fitWidth = false, fitHeight = false;
  float offsetTop = 0, offsetDown = 0, offsetLeft = 0, offsetRight = 0;

  void Resize();

 private:
  void OnCreated() override { StartCoroutine(Settle()); }
  Routine Settle();
};

}  // namespace quarnix
