#pragma once

#include "engine/scene/Component.h"

namespace quarnix {

class RigRenderer;

/// Stops an alien's figure in mid-step and tints it while the aliens are frozen.
class SFrostbite : public Component {
 public:
  SFrostbite(Ref<RigRenderer> figure, Color frost) : figure_(std::move(figure)), frost_(frost) {}

 private:
  void OnCreated() override;

  void Show();

  Ref<RigRenderer> figure_;
  Color frost_;
};

}  // namespace quarnix
