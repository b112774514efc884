#pragma once

#include "data/config/CollectibleType.h"
#include "engine/scene/SceneSingleton.h"
#include "engine/tween/Tween.h"

namespace quarnix {

class Label;
class Widget;

/// A short notice that rises over everything and fades. A new one replaces the last.
class SToast : public SceneSingleton<SToast> {
 public:
  Ref<Widget> bubble;
  Ref<Label> message;

  void Show(std::string_view text);

 private:
  TweenHandle fade_;
};

void ShowToast(std::string_view text);
/// Tells the player what a payment lacked: "Not enough gems".
void ShowShortfall(CollectibleType currency);
/// Tells the player that the bag takes no more items.
void ShowFullBag();

}  // namespace quarnix
