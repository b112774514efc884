/*
 * Passes health, experience and cooldown on to sliders, labels and pictures. The values stay in
 * the widgets, so the maximum health is read back from the bar itself. The hero's gauge also
 * follows its player after each frame when told to.
 */
#include "battle/hud/Gauges.h"

#include "engine/widgets/Canvas.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"

namespace quarnix {
namespace {

/// The shares of health above which the bar looks full, and middling.
constexpr float kFullAbove = 0.7f, kMidAbove = 0.3f;

}  // namespace

void SPlayerGause::SetupHealthBar(float maxHealth, SceneObject& player) {
  SetMaxHealth(maxHealth);
  healthBar->SetValue(maxHealth);
  player_ = player;
}

float SPlayerGause::MaxHealth() const { return healthBar->MaxValue(); }
void SPlayerGause::SetMaxHealth(float maxHealth) { healthBar->SetMaxValue(maxHealth); }

void SPlayerGause::SetHealth(float health) {
  healthBar->SetValue(health);
  SetupHealthColor();
}

void SPlayerGause::SetupHealthColor() {
  const float share = healthBar->Fraction();
  // Both bounds are exclusive and tried from the top: 80 of 100 looks full, 50 middling and 20
  // low.
  healthImage->SetPicture(share > kFullAbove ? fullHealth : share > kMidAbove ? midHealth : lowHealth);
}

void SPlayerGause::SetPosition() {
  // The offset is added after the conversion to a place on the canvas, so it does not shrink or
  // grow with the camera's zoom.
  Widget::Of(Object()).SetPlace(PlaceOfWorld(player_->Position()) + Vec2(0, offsetY));
}

void SPlayerGause::OnAfterFrame() {
  // There is no player to follow until SetupHealthBar has run.
  if (updatePosition && player_) SetPosition();
}

void SPlayerGause::StartCooldownAnimation(float duration) {
  // A cooldown still running would go on writing to the same slider as the new one.
  cooldown_.Stop();
  cooldown_ = TweenValue(this, 0.0f, 1.0f, [this](float share) { skillCooldown->SetValue(share); },
                         {.seconds = duration});
}

void SExpGause::SetupExpBar(float maxExp) { expBar->SetMaxValue(maxExp); }
void SExpGause::SetExp(float exp) { expBar->SetValue(exp); }
void SExpGause::SetLevel(int level) { levelDisplay->SetText(std::to_string(level)); }

void SBossHealthBar::SetMaxValue(float maxHealth) { healthBar->SetMaxValue(maxHealth); }
void SBossHealthBar::SetValue(float health) { healthBar->SetValue(health); }

}  // namespace quarnix
