#pragma once

#include "ui/SGameUI.h"

namespace quarnix {

class Canvas;

/// The base of every popup. It opens and closes in real time, so it works while the game is paused, and takes
/// no taps while it closes.
class SPopupMenu : public SGameUI {
 public:
  /// May be left out.
  Ref<Canvas> canvas;
  /// The child that pops.
  Ref<SceneObject> wrapper;
  /// Raised once for each showing, when the popup hides or is destroyed. The popup queues set it.
  Callback<> OnPopupClose;

  void Display() override { DisplayWith(Ease::OutBack); }
  void DisplayWith(const Curve& ease);
  void Hide() override;
  void Destroy() override;
  virtual void DestroyWithAnimation();

 protected:
  void OnCreated() override;

  virtual void OnOpenAnimationEnd() {}
  virtual void OnDestroyAnimationStart() {}
  virtual void OpCloseAnimationEnd();
  virtual void OnDestroyAnimationEnd() { Destroy(); }

 private:
  void Shrink(Callback<> onStart, Callback<> onEnd);
  void SetTakesTaps(bool takesTaps);
  void RaiseClose();

  bool closeRaised_ = false;
};

}  // namespace quarnix
