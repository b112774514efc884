/*
 * Shows pooled number images when an alien is hit or the hero recovers. Init sets up the pools and
 * subscribes to both events, so it must run before CreateObjects fills them. A count of the hits
 * on show, raised on spawning and lowered when an animation ends, makes new numbers briefer in a
 * crowd.
 */
#include "battle/feedback/DamagePopupController.h"

#include "battle/player/SPlayer.h"
#include "core/GameEvent.h"
#include "core/SGameInstance.h"

namespace quarnix {
namespace {

constexpr int kDamageImagesAtStart = 100, kDamageImageGrowth = 30;
constexpr int kRecoveryImagesAtStart = 10, kRecoveryImageGrowth = 10;
constexpr float kHardestHitFactor = 8;
/// With more numbers showing than this, new ones are briefer and smaller, or they would hide the fight.
constexpr float kRoomForHits = 20, kMostHaste = 2.5f;
/// More than any number shows, and still an int.
constexpr float kLargestAmount = 1e9f;

}  // namespace

void DamagePopupController::Init() {
  SPlayer& player = *GameInstance().player;
  const auto countItsEnd = [this](SDamageImage& image) {
    // Attached only to damage images, since recovery numbers are not in the count.
    image.OnAnimaitonEnd = {this, [this] { --hitsShowing_; }};
  };
  damageImagePool_ = UDynamicPool<SDamageImage>(
      damageImagePrefab, {.appendNumbers = kDamageImageGrowth, .onEveryObjectCreated = countItsEnd});
  recoveryImagePool_ = UDynamicPool<SDamageImage>(
      recoveryImagePrefab, {.parent = player.follower, .appendNumbers = kRecoveryImageGrowth});
  Events().OnAlienTakeDamage.Set(this, &DamagePopupController::SpawnText);
  player.recovery.OnCharacterRecovery.Add(this, &DamagePopupController::SpawnRecoveryText);
  baseDamage_ = player.playerProperties.baseDamage;
  maxDamage_ = kHardestHitFactor * baseDamage_;
}

void DamagePopupController::CreateObjects() {
  damageImagePool_.CreateObjects(kDamageImagesAtStart);
  recoveryImagePool_.CreateObjects(kRecoveryImagesAtStart);
}

void DamagePopupController::SpawnText(Vec3 position, float value) {
  // With a base damage of 10 the maximum is 80, so a hit of 45 gives 0.5. The test avoids dividing
  // by zero when base damage is 0.
  const float hardness = maxDamage_ > baseDamage_ ? (value - baseDamage_) / (maxDamage_ - baseDamage_) : 0;
  // Up to 20 hits keep the normal pace, 30 give 1.5, and 50 or more give 2.5.
  const float haste = std::clamp(float(++hitsShowing_) / kRoomForHits, 1.0f, kMostHaste);
  Show(*damageImagePool_.GetObject(), position + offset, value, Lerp(lowestValue, higestValue, hardness),
       haste);
}

void DamagePopupController::SpawnRecoveryText(float previousHealth, float /*newHealth*/, float amount) {
  if (amount == 0 || previousHealth >= GetPlayerProperties().maxHealth) return;
  Show(*recoveryImagePool_.GetObject(), offset, amount, recoveryColor);
}

void DamagePopupController::Show(SDamageImage& image, Vec3 localPosition, float value, Color color,
                                 float haste) const {
  image.Object().SetLocalPosition(localPosition);
  // Clamped before the cast, because converting a float beyond the range of int is undefined.
  image.SetValue(int(std::clamp(value, 0.0f, kLargestAmount)), numberSprites);
  image.color = color;
  image.Display(haste);
}

}  // namespace quarnix
