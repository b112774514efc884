#pragma once

#include "engine/scene/Component.h"

namespace quarnix {

class RigRenderer;

/// Stops an alien's figure in mid-step and coats it with ice while the aliens are frozen.
class SFrostbite : public Component {
 public:
  SFrostbite(Ref<RigRenderer> figure, Color ice) : figure_(std::move(figure)), ice_(ice) {}

  /// Paints a share of a hit's flash over the figure, and over the ice if there is any.
  void Flash(Color flash, float share);

 private:
  void OnCreated() override;

  void Refresh();

  Ref<RigRenderer> figure_;
  Color ice_;
  bool frozen_ = false;
};

}  // namespace quarnix
