#pragma once

#include <memory>

#include "equipment/tiles/ItemFace.h"
#include "ui/SGameUI.h"

namespace quarnix {

/// The card of an item that has just been gained. It pops in, and takes no taps.
class SGatchaChestRewardDisplayer : public SAnimAppearance, public ItemFace {
 public:
  std::shared_ptr<Equipment> equipment;

  virtual void SetUpEquipment(std::shared_ptr<Equipment> item) {
    equipment = std::move(item);
    ShowItem(*equipment);
  }
};

}  // namespace quarnix
