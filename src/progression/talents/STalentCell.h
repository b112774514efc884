#pragma once

#include "core/ServiceAccess.h"
#include "engine/widgets/VirtualList.h"
#include "progression/talents/TalentItemData.h"

namespace quarnix {

class Animator;
class Image;
class Label;

/// One row of the talent column: a normal talent, perhaps a special one, and the lines that join the rows.
class STalentCell : public ItemCell<TalentItemData>, ServiceAccess {
 public:
  /// Its state "scroll" runs as the row crosses the window.
  Ref<Animator> animator;
  Ref<Image> background, talentIcon, connectorUp, connectorDown;
  Ref<Image> specialBackground, specialTalentIcon, specialConnectorUp, specialConnectorDown;
  /// Around the talents whose turn it is to be bought.
  Ref<Widget> onSaleMark, specialOnSaleMark;
  /// They mark the last unlocked row and the last bought one.
  Ref<Widget> yellowLine, blueLine;
  /// On the yellow line, while there are rows above it.
  Ref<Widget> levelUpHint;
  Ref<Image> levelBackground;
  Ref<Label> levelDisplay, power;

  void UpdateContent(const TalentItemData& item) override;
  void UpdatePosition(float position) override;
  void UpdateCurrentState() override;
  void OnTalentClick();
  void OnSpecialClick();

 private:
  void OnEnabled() override { UpdatePosition(currentPosition_); }
  void OfferToTutorial();
  void ShowLevelMarker();
  void ShowNormalTalent();
  void ShowSpecialTalent();

  TalentItemData itemData_;
  float currentPosition_ = 0.5f;
};

using STalentScrollView = ItemList<TalentItemData>;

}  // namespace quarnix
