#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/Picture.h"

namespace quarnix {

/// Anything that the game can show on a tile and give to the player.
class IReward {
 public:
  /// The `ID` of the rewards that are not collectibles.
  static constexpr int kEquipmentID = 100;
  static constexpr int kBlueprintID = 200;
  static constexpr int kMaterialID = 300;

  virtual ~IReward() = default;

  virtual std::string IDString() const = 0;
  virtual int ID() const = 0;
  virtual int Amount() const = 0;
  virtual void SetAmount(int value) = 0;
  virtual Picture GetIcon() const = 0;
  virtual Picture GetBackground() const = 0;

  /// Adds the reward to the save in memory. The caller asks for the file to be written.
  virtual void Store() = 0;
};

using RewardList = std::vector<std::shared_ptr<IReward>>;

}  // namespace quarnix
