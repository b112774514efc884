/*
 * Fills a speech bubble with a guide text, turns it to the speaker's side and shows it.
 */
#include "progression/tutorial/SGuideMessage.h"

#include "data/SDataFactory.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"

namespace quarnix {
namespace {

constexpr Vec3 VECTOR3_RIGHT{1, 1, 1}, VECTOR3_LEFT{-1, 1, 1};

}  // namespace

void SGuideMessage::Display(PositionGuideMessageType position, int messageIndex, Callback<> onContinue) {
  // The texts are mirrored a second time, so that they stay readable.
  const Vec3 facing = position == PositionGuideMessageType::Left ? VECTOR3_LEFT : VECTOR3_RIGHT;
  // On the left, the bubble's x scale of -1 times a label's own -1 gives 1.
  for (SceneObject* piece : {&Object(), &messageText->Object(), &continueText->Object()})
    piece->SetLocalScale(facing);
  messageText->SetText(DataFactory().GetGuideMessage(messageIndex));

  continueButton->SetVisible(bool(onContinue));
  // The bubble can be shown again, and without this an earlier message's action would run along
  // with the new one.
  continueButton->onClick.Clear();
  if (onContinue) continueButton->onClick.Add(std::move(onContinue));
  Display();
}

void SGuideMessage::DisplayContinueText(bool isShown) { continueText->SetVisible(isShown); }

}  // namespace quarnix
