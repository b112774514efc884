/*
 * Declares the functions that add the starter pack and gem shelves.
 */
#pragma once

#include "scenes/kit/Layouts.h"

namespace quarnix {

class SShopState;

void BuildStarterPacks(kit::Parent list, const Ref<SShopState>& shop);
void BuildGemPacks(kit::Parent list, const Ref<SShopState>& shop);

}  // namespace quarnix
