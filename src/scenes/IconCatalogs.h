/*
 * Declares the builders of the icon catalogues; each call makes a new one.
 */
#pragma once

#include <memory>

namespace quarnix {

class EquipmentIconManager;
class IconManager;

std::shared_ptr<IconManager> BuildIconManager();
std::shared_ptr<EquipmentIconManager> BuildEquipmentIconManager();

}  // namespace quarnix
