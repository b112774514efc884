#pragma once

namespace quarnix {

/// Shows an item, and can be told that the item has changed.
class IEquipmentDisplayer {
 public:
  virtual void RefreshEquipment() = 0;

 protected:
  ~IEquipmentDisplayer() = default;
};

}  // namespace quarnix
