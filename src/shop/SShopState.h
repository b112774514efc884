#pragma once

#include <optional>

#include "core/BehaviourCore.h"
#include "data/reward/Reward.h"
#include "engine/scene/Template.h"
#include "shop/chests/GatchaChest.h"

namespace quarnix {

class SDailyShopGem;
class SGatchaChestMenu;
class SRewardDisplayer;
class ScrollView;

/// The shop's tab. Its panels take the payments, and it hands over the goods.
class SShopState : public BehaviourCore {
 public:
  static constexpr int kDailyGems = 30;

  Ref<SRewardDisplayer> rewardDisplayer;
  Ref<SDailyShopGem> dailyShopGem;
  Template<SGatchaChestMenu> gatchaChestMenuPrefab;
  Ref<ScrollView> shopCrollRect;
  /// For the tutorial's hand.
  Ref<SceneObject> epicChestKeyButton, normalChestKeyButton;

  void OpenNormalChest();
  void OpenEpicChest();
  void OpenEpicChest10();

  void GetDailyGem();
  void BuyCoin(const Collectible& coinPack);
  void GetDailyBlueprint(const EquipmentBlueprint& blueprint);
  void GetDailyEquipment(const Equipment& equipment);

  void PurchaseProduct(std::string_view productId);
  /// Its gems count double the first time.
  void PurchaseGemProduct(std::string_view productId);

  /// From the top to the chests.
  void StartAutoScroll();
  /// Down to the packs of gems and coins.
  void ScrollToLast();
  /// 1 is the top and 0 the bottom.
  void SetScrollViewNormilazedPosition(float value);

 private:
  void OnCreated() override;
  void OnFirstFrame() override;

  /// Shows the items in a popup, unless the tutorial is listening for them, and stores them.
  void DeliverChest(const EquipmentList& items, ChestType chest,
                    const Event<const EquipmentList&>& tutorial = {});
  void Grant(const RewardList& rewards);
  void GrantProduct(std::string_view productId, const Reward& reward);
  void CloseRewardDisplayer();
  void Scroll(float from, float to);

  std::optional<GatchaChest> gatchaChest_;
};

}  // namespace quarnix
