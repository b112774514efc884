#pragma once

#include "core/Pool.h"
#include "engine/scene/SceneSingleton.h"

namespace quarnix {

class RigRenderer;

/// Acts out the deaths of aliens, which are themselves back in their pools the moment they die.
class SFallenFigures : public SceneSingleton<SFallenFigures> {
 public:
  /// The understudy must play its death when shown, and then hide itself.
  explicit SFallenFigures(Template<RigRenderer> understudy);

  /// Shows the figure dying where it stands.
  void Fell(const RigRenderer& figure);

 private:
  UDynamicPool<RigRenderer> pool_;
};

}  // namespace quarnix
