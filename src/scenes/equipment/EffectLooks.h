#pragma once

#include <memory>

namespace quarnix {

class EquipmentEffectHandler;

/// The hero's keeper of item effects, with the templates of all that they show.
std::shared_ptr<EquipmentEffectHandler> MakeEquipmentEffectHandler();

}  // namespace quarnix
