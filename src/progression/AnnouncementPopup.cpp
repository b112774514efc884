/*
 * Hides its pieces on creation, then on display fades the background from clear to about 71% black
 * and hands over to OnOpenAnimationEnd.
 */
#include "progression/AnnouncementPopup.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/WidgetTweens.h"

namespace quarnix {

void AnnouncementPopup::OnCreated() {
  SPopupMenu::OnCreated();
  for (const Ref<SAnimAppearance>& piece : appearedObjects) piece->Hide();
}

void AnnouncementPopup::Display() {
  constexpr float kDarkness = 180.0f / 255, kFadeSeconds = 0.2f;
  // Calls SGameUI's version by name, which bypasses any in SPopupMenu.
  SGameUI::Display();
  TweenColor(*blackBackground, kBlack.WithAlpha(0), kBlack.WithAlpha(kDarkness),
             {.seconds = kFadeSeconds, .onEnd = {this, &AnnouncementPopup::OnOpenAnimationEnd}});
}

}  // namespace quarnix
