/*
 * Writes live numbers onto labels for testers. The frame counter averages over an interval, with
 * its texts made beforehand, while the other overlays format theirs as they go. Those others check
 * `IsListedTestDevice` on creation and switch off their object, or its parent, elsewhere. The
 * boss's damage and the alien count follow game events, whereas the hero's numbers are polled.
 */
#include "services/test_tools/Overlays.h"

#include <fmt/format.h>

#include <array>

#include "battle/alien/SNewBoss.h"
#include "battle/stats/PlayerProperties.h"
#include "core/GameEvent.h"
#include "core/SGameInstance.h"
#include "engine/widgets/Label.h"
#include "services/Device.h"

namespace quarnix {
namespace {

constexpr int kHighestFps = 300;
constexpr int kLoggedAlienTypes = 6;

/// Three digits for each rate, made while compiling so that the counter formats nothing.
constexpr auto kStringsFrom00To300 = [] {
  std::array<std::array<char, 3>, kHighestFps + 1> digits{};
  for (int fps = 0; auto& entry : digits) {
    entry = {char('0' + fps / 100), char('0' + fps / 10 % 10), char('0' + fps % 10)};
    ++fps;
  }
  return digits;
}();

// Takes 0 to 300 only, as the index is not checked. The view points into the static table, so it
// outlives the call. 60 is stored as "060" and shows as "60", 7 shows as "07", and 144 shows in
// full.
std::string_view FpsText(int fps) {
  const auto& digits = kStringsFrom00To300[std::size_t(fps)];
  return {digits.begin() + (fps < 100 ? 1 : 0), digits.end()};
}

}  // namespace

void SC_FPSCounter::OnFrame() {
  const float frameSeconds = DeltaTime(TimeBase::Real);
  // A frame of no length would make the division below fail.
  if (frameSeconds <= 0) return;
  ++framesDrawnInTheInterval_;
  // At scale 1 a frame of 0.02 seconds adds 50. At scale 0 it adds nothing but is still counted,
  // which pulls the average down to 0.
  framesAccumulated_ += GetTime().Scale() / frameSeconds;
  timeLeft_ -= frameSeconds;
  if (timeLeft_ > 0) return;

  // The cap keeps the index inside the table.
  fpsDisplay->SetText(
      FpsText(int(std::min<float>(framesAccumulated_ / framesDrawnInTheInterval_, kHighestFps))));
  framesAccumulated_ = framesDrawnInTheInterval_ = 0;
  timeLeft_ = UpdateInterval;
}

void SAlienPropertiesLogger::OnCreated() {
  if (!IsListedTestDevice()) return Object().SetActive(false);
  Events().OnBossActive.Set(this, &SAlienPropertiesLogger::UpdateBossLogText);
  Events().OnBossDeactive.Set(this, &SAlienPropertiesLogger::DisableBossLogText);

  std::vector<float> damages;
  for (int type = 1; type <= kLoggedAlienTypes; ++type) {
    AlienProperties properties;
    properties.LoadPropertiesOfType(type);
    damages.push_back(properties.damage);
  }
  // The precision applies to each joined value, so damages of 5 and 7.5 read "5.0/7.5".
  logText->SetText(fmt::format("Alien: {:.1f}", fmt::join(damages, "/")));
}

void SAlienPropertiesLogger::UpdateBossLogText(SNewBoss& boss) {
  bossLogText->SetVisible(true);
  bossLogText->SetText(fmt::format("Boss: {}", boss.alienProperties.damage));
}

void SAlienPropertiesLogger::DisableBossLogText() {
  if (bossLogText) bossLogText->SetVisible(false);
}

void SPlayerPropertiesLogger::OnCreated() {
  if (!IsListedTestDevice()) Object().SetActive(false);
}

void SPlayerPropertiesLogger::OnFrame() {
  if (GetTime().Now() < nextRefresh_) return;
  nextRefresh_ = GetTime().Now() + refreshInterval;
  const PlayerProperties& hero = GetPlayerProperties();
  logText->SetText(
      fmt::format("Dmg: {}\nHP: {:.1f}/{}\nDF: {}", hero.Damage(), hero.health, hero.maxHealth, hero.armor));
}

void SZombieCounter::OnCreated() {
  if (!IsListedTestDevice()) return Object().Parent()->SetActive(false);
  Events().OnAlienCountChange.Set(this, &SZombieCounter::UpdateCount);
}

void SZombieCounter::UpdateCount() {
  countText->SetText(fmt::format("Count: {}", GameInstance().numberOfActiveAliens));
}

}  // namespace quarnix
