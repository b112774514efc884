#pragma once

#include "core/BehaviourCore.h"
#include "engine/graphics/Picture.h"

namespace quarnix {

class Image;
class SInteractable;
class Widget;

/// A chest on a bar of progress. It stands still while it is out of reach or open, and shakes while it waits
/// for a tap.
class ProgressChest : public BehaviourCore {
 public:
  Ref<SInteractable> button;
  Ref<Image> icon;
  Ref<Widget> iconAnimation;
  Picture openSprite, closeSprite;

 protected:
  void ShowClaimable(bool isClaimable);
  void ShowOpened(bool isOpened);
};

}  // namespace quarnix
