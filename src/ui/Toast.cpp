/*
 * Shows one short notice at a time in a shared bubble that rises, stays and fades. The free
 * functions word the common notices and pass them to the scene's toast. Everything runs in real
 * time, so a paused game does not hold a notice up.
 */
#include "ui/Toast.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/WidgetTweens.h"

namespace quarnix {
namespace {

constexpr float kRise = 60;
constexpr float kRiseSeconds = 0.25f, kStaySeconds = 1.6f, kFadeSeconds = 0.3f;

std::string_view PluralOf(CollectibleType currency) {
  using enum CollectibleType;
  switch (currency) {
    case Coin:
      return "coins";
    case Gem:
      return "gems";
    case Ticket:
      return "tickets";
    case Enegy:
      return "energy";
    case ResurrectionCard:
      return "revive cards";
    case EpicChestKey:
    case NormalChestKey:
      return "keys";
    default:
      // Relies on the blueprints standing side by side in the enumeration.
      return currency >= WeaponBlueprint && currency <= RandomBlueprint ? "blueprints" : "resources";
  }
}

}  // namespace

void SToast::Show(std::string_view text) {
  // A fade still pending from the last notice would dim and hide the new one.
  fade_.Stop();
  message->SetText(text);
  bubble->SetAlpha(1);
  bubble->SetVisible(true);
  TweenLocalPosition(bubble->Object(), Vec3(0, -kRise, 0), Vec3(0),
                     {.seconds = kRiseSeconds, .ease = Ease::OutBack, .time = TimeBase::Real});
  // Started along with the rise; the delay covers the stay, so the bubble is gone after 1.9
  // seconds.
  fade_ = TweenAlpha(*bubble, 1, 0,
                     {.seconds = kFadeSeconds,
                      .delay = kStaySeconds,
                      .time = TimeBase::Real,
                      .onEnd = {this, [this] { bubble->SetVisible(false); }}});
}

void ShowToast(std::string_view text) {
  // In a scene without a toast the notice is dropped.
  if (const Ref<SToast> toast = SToast::Find()) toast->Show(text);
}

void ShowShortfall(CollectibleType currency) { ShowToast(fmt::format("Not enough {}", PluralOf(currency))); }

void ShowFullBag() { ShowToast("The bag is full"); }

}  // namespace quarnix
