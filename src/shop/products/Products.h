#pragma once

#include <string>
#include <vector>

#include "engine/scene/Template.h"
#include "engine/widgets/Carousel.h"
#include "ui/popup/SPopupMenu.h"

namespace quarnix {

class Label;
class SCollectibleItem;

/// Asks before a product is handed over, and says that it costs no money.
class SPurchaseConfirmation : public SPopupMenu {
 public:
  Callback<> onConfirmed;

  void Confirm();
};

/// Leads from a tap to the grant of one product, by way of a confirmation.
class SProductButton : public BehaviourCore {
 public:
  /// With the product's id. Never raised for one that the table lacks.
  Event<std::string_view> onPurchased;

  std::string productId;
  Template<SPurchaseConfirmation> confirmationPrefab;

  bool IsPurchased() const;
  void RequestPurchase();

 protected:
  /// A confirmation does not outlive the button that asked for it.
  void OnDisabled() override;

 private:
  Ref<SPurchaseConfirmation> confirmation_;
};

/// A pack of gems, with a mark while its first-time bonus is still to be had.
class SGemPack : public SProductButton {
 public:
  Ref<Label> amountText;
  Ref<Widget> firstTimeBonus;

 private:
  void OnCreated() override;
};

/// A pack that is granted once. It is a panel of the starter packs' carousel.
class SStarterPack : public SProductButton {
 public:
  Template<SCollectibleItem> collectibleItemPrefab;
  Ref<SceneObject> itemContainer;

 private:
  void OnCreated() override;
};

/// A carousel that shows each of its arrows only while there is a pack on that side.
class SStarterPackScrollSnapper : public Carousel {
 public:
  using Carousel::Carousel;

  /// Turns back if no panel is left from this one on.
  void MoveToNearest(int currentPanel);
  void CheckNavButtonAppearance(int centeredPanel);

 private:
  void OnCreated() override;
  int GetNearestActivePanelLeft(int panel) const { return Neighbour(panel, -1, false); }
  int GetNearestActivePanelRight(int panel) const { return Neighbour(panel, 1, false); }
  bool IsLastestActivePanelLeft(int panel) const { return GetNearestActivePanelLeft(panel) == panel; }
  bool IsLastestActivePanelRight(int panel) const { return GetNearestActivePanelRight(panel) == panel; }
};

/// Takes granted starter packs off the shelf, and with the last one the whole shelf.
class SStarterPackController : public BehaviourCore {
 public:
  /// In the order of their panels.
  std::vector<Ref<SStarterPack>> starterPacks;
  Ref<SStarterPackScrollSnapper> starterpackScrollSnap;

 private:
  void OnCreated() override;
  void OnFirstFrame() override { CheckStarterPackState(); }
  void CheckStarterPackState();
  Routine CheckStarterPackStateDelay(int panelIndex);
};

/// Makes a tile under `container` for each of the product's collectibles.
std::vector<Ref<SCollectibleItem>> DisplayProduct(std::string_view productId,
                                                  const Template<SCollectibleItem>& tile,
                                                  SceneObject& container);

}  // namespace quarnix
