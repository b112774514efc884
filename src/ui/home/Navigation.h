#pragma once

#include <array>

#include "core/BehaviourCore.h"
#include "data/config/ProgressionTypes.h"
#include "engine/graphics/Picture.h"

namespace quarnix {

class Image;
class Label;

/// The home screen's tabs are the first functions: Hero, Talent, Main, Trial and Shop.
inline constexpr int kTabCount = 5;

/// One tab of the bottom bar.
class SNavButton : public BehaviourCore {
 public:
  FunctionType functionType{};
  Ref<Image> buttonBackground, buttonIcon;
  Ref<Label> buttonTitle;
  Picture availableIcon, lockIcon;
  Vec2 defaultIconSize{0};

  bool IsLocked() const;
  void ChangeButtonIcon();
  /// With `alsoScaleChild` the icon grows and the title shows.
  void TriggerButtonAnimation(Vec2 from, Vec2 to, bool alsoScaleChild,
                              Callback<> OnAnimationFinish = nullptr);
  void SetBackground(Picture picture);

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void UnlockFunctionEvent(FunctionType type);
};

/// The bottom bar, on which one tab is the chosen one.
class SButtonNavigation : public BehaviourCore {
 public:
  /// The chosen tab's icon, against the others'.
  static constexpr float kChosenIconScale = 1.2f;

  std::array<Ref<SNavButton>, kTabCount> navButtons;
  Ref<SNavButton> choosingButton;
  Vec2 unchooseSize{0}, choosenSize{0};
  Picture chosenBackground, otherBackground;

  void Init(std::array<Callback<>, kTabCount> actions) { buttonActions_ = std::move(actions); }
  /// Does nothing for the chosen tab or a locked one.
  void TriggerEvent(SNavButton& button);

 private:
  std::array<Callback<>, kTabCount> buttonActions_;
};

}  // namespace quarnix
