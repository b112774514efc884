#pragma once

#include "engine/scene/Component.h"

namespace quarnix {

class Widget;

/// The iris through which screens change. From the moment that it starts to close, no tap gets past it.
class SUIMask : public Component {
 public:
  /// The scale of `maskRect` at which nothing is covered. At zero everything is.
  static constexpr float kOpenScale = 50;

  Callback<> OnCloseAnimationStart, OnCloseAnimationEnd, OnOpenAnimationStart, OnOpenAnimationEnd;
  Ref<Widget> maskRect;
  bool obeyTimeScale = true;

  void TriggerCloseAnimation(float duration);
  void TriggerOpenAnimation(float duration);
  void SetBackgroundColor(Color color);
  void ResetColor() { SetBackgroundColor(kBlack); }

 private:
  void Scale(float to, float duration, const Callback<>& onStart, const Callback<>& onEnd);
};

}  // namespace quarnix
