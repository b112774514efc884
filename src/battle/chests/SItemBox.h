#pragma once

#include <string_view>

#include "core/BehaviourUtility.h"
#include "data/config/SkillType.h"
#include "engine/graphics/Picture.h"
#include "ui/SGameUI.h"

namespace quarnix {

class Canvas;
class Image;
class Label;
class SStarBoxContainer;

/// The card that tells what a won box gives.
class SRewardBoxDisplayer : public SAnimAppearance {
 public:
  void SetIcon(Picture picture);
  void SetName(std::string_view name);
  void SetDescription(std::string_view text);
  void SetNameBackground(Color color);
  void DisplayStarBox(bool isReachMaxLevel);
  void DisplayLevel(int level);
  void HideStarBox();

  Ref<Image> icon, nameBackground;
  Ref<Label> itemName, description;
  Ref<SStarBoxContainer> starBoxContainer;
};

/// One box of a chest's ring.
class SItemBox : public SAnimAppearance {
 public:
  /// Prepares it for the ring.
  virtual void SetDisplay() {}
  virtual void DisplayRewardBox() = 0;
  virtual void GetReward() = 0;

  /// The outline lights up and fades.
  void Shine() { FadeBorderOut(0); }
  /// The outline fades in and stays.
  void ActivateBorder();
  /// The outline fades in and out again.
  void TriggerBorderFlickeringEffect();
  /// The outline lights up for a moment.
  void TriggerBorderFlash() { RestartCoroutine(borderFlash_, FlashBorder()); }
  /// Marks it as won.
  void TriggeFlashEffect();
  /// Lifts it above the ring.
  void ChangeCanvasOrder();
  void ResetCanvasOrder();
  void SetAnchor(AnchorPreset preset) { BehaviourUtility::SetAnchorPreset(Object(), preset); }

  Ref<Canvas> canvas;
  Ref<Image> shinningOutline, icon, background;
  Picture yellowBackground;
  Ref<SRewardBoxDisplayer> rewardBox;

 protected:
  static constexpr Color kActiveSkillColor = Color::Hex(0x4194FE);
  static constexpr Color kPassiveSkillColor = Color::Hex(0xBB55E5);
  static constexpr Color kActiveSkillEvolutionColor = Color::Hex(0xFE243F);

  /// Pops the card in, without stars.
  void DisplayCard(std::string_view name, std::string_view description, Color header = kPassiveSkillColor);

 private:
  void FadeBorderOut(float delay);
  Routine FlashBorder();

  RoutineHandle borderFlash_;
};

/// One more level of a skill that is held.
class SSkillBox : public SItemBox {
 public:
  void SetDisplay() override;
  void DisplayRewardBox() override;
  void GetReward() override;

  SkillType skillType = SkillType::None;

 private:
  void OnCreated() override;
  /// Another box has been won. If it holds the same skill, this one stands for the level after that one.
  void CheckSameSkill(const SSkillBox& raiser);

  int addtionalLevel_ = 1;
  bool reachMaxLevel_ = false;
};

class SGoldBox : public SItemBox {
 public:
  void DisplayRewardBox() override;
  void GetReward() override;

  int coinReward = 0;
  int addtionalPerChapter = 0;

 private:
  int TotalReward() const;
};

class SHealthBox : public SItemBox {
 public:
  void DisplayRewardBox() override;
  void GetReward() override;
};

}  // namespace quarnix
