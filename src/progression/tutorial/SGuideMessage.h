#pragma once

#include "ui/SGameUI.h"

namespace quarnix {

class Button;
class Label;

/// The side of the screen on which the speaker stands.
enum class PositionGuideMessageType { Right, Left };

/// A speech bubble with one of the guide texts.
class SGuideMessage : public SGameUI {
 public:
  Ref<Label> messageText, continueText;
  Ref<Button> continueButton;

  using SGameUI::Display;
  /// Without an action there is no continue button.
  void Display(PositionGuideMessageType position, int messageIndex, Callback<> onContinue = nullptr);
  void DisplayContinueText(bool isShown);
};

}  // namespace quarnix
