/*
 * Runs a label through two tweens that start together: the rise takes 0.4 seconds, while the fade
 * waits that long, takes 0.2 more and then hides the object.
 */
#include "battle/feedback/SDamagePopup.h"

#include <fmt/core.h>

#include "engine/widgets/Canvas.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/WidgetTweens.h"

namespace quarnix {
namespace {

constexpr Vec3 kRise{0, 1.2f * kPlacePerUnit, 0};
constexpr float kRiseSeconds = 0.4f, kFadeSeconds = 0.2f;

}  // namespace

// Truncated first because the format alone would round: 12.7 shows as 12, not 13.
void SDamagePopup::SetDamage(float damage) { damageText->SetText(fmt::format("{:.0f}", std::trunc(damage))); }

void SDamagePopup::Display() {
  Object().SetActive(true);
  // The last fade left the label clear, so a reused popup needs its colour back.
  damageText->SetColor(kWhite);
  TweenLocalPosition(Object(), Object().LocalPosition() + kRise, {.seconds = kRiseSeconds});
  TweenColor(*damageText, std::nullopt, kClear,
             {.seconds = kFadeSeconds, .delay = kRiseSeconds, .onEnd = {this, [this] {
                                                                          Object().SetActive(false);
                                                                        }}});
}

}  // namespace quarnix
