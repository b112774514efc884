#pragma once

#include "engine/graphics/Picture.h"
#include "progression/talents/TalentItemData.h"
#include "ui/SGameUI.h"

namespace quarnix {

class Button;
class Image;
class Label;

/// The bubble over a tapped talent, with what it does, its price and the button that buys it.
class STalentTooltip : public SAnimAppearance {
 public:
  /// From the middle of the row up to the tooltip's own position.
  static constexpr float kHeightOverRow = 200;

  Ref<Label> talentName, power, description, priceText;
  /// The header of a description in the form "Header: text".
  Ref<Label> nickname;
  Ref<Image> icon;
  Ref<Button> upgradeButton;
  Picture coinIcon, ticketIcon;

  void SetFocusObject(SceneObject& talentRect, SceneObject& cellRect);
  void SetTalent(int talentIndex, bool isSpecial);
  void OnUpgradeTalent();

 private:
  float AnimDuration() const override { return 0.1f; }
  void OnCreated() override;
  void OnAfterFrame() override;

  void Describe(std::string_view text);

  Ref<SceneObject> talentRect_, cellRect_;
  TalentItemData talent_;
  bool isSpecial_ = false;
};

}  // namespace quarnix
