#pragma once

#include "engine/scene/Component.h"

namespace quarnix {

class Label;

/// A damage number as a label on a canvas, which rises, fades and hides itself.
class SDamagePopup : public Component {
 public:
  void SetDamage(float damage);
  void Display();

  Ref<Label> damageText;
};

}  // namespace quarnix
