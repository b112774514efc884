/*
 * Builds the widgets seen during a battle and wires them into one SGamePlayUI: the gauges, the
 * zones for joystick and indicators, the top strip, the tutorials and the mask. The component is
 * attached first, because the helpers use it as the parent of their widgets and as the target of
 * the button handlers. Boss health bars and warnings are not built along with the screen. It
 * receives functions instead, which build a fresh one in the scene they are called with.
 */
#include "scenes/battle/run/BattleScreen.h"

#include "battle/hud/Gauges.h"
#include "battle/screens/SGamePlayUI.h"
#include "progression/tutorial/TutorialPointers.h"
#include "scenes/kit/Kit.h"
#include "scenes/ui/Overlays.h"
#include "ui/SUIMask.h"
#include "ui/effects/InterfaceEffects.h"

namespace quarnix {
namespace {

using kit::Tone;

/// The strip at the top that holds the buttons, the clock and the counters.
constexpr float kTopStrip = 128;
// Shared by the boss bars and the experience bar, which stand in the same column and so match in
// height.
constexpr float kBarHeight = 52;

// Returns a builder, not a warning. The lambda copies the text, tone and icon, so it can run long
// after this call has returned, and more than once.
Template<SWarning> WarningTemplate(std::string text, Tone tone, Picture icon) {
  return [=](Scene& scene) {
    const auto screen = kit::Group(scene, "Warning");
    const auto warning = kit::Attach<SWarning>(screen);
    // Only Danger picks the first colour; every other tone gets the second.
    const Color alarm = Color::Hex(tone == Tone::Danger ? 0xF0182F : 0xFF7A1F);
    // The overlay starts fully transparent, while `alpha` keeps the same colour at 0.18. A blend
    // between the two changes the opacity and not the hue.
    warning->redAlert = AddSolid(screen, alarm.WithAlpha(0));
    warning->alpha = alarm.WithAlpha(0.18f);

    const auto band =
        AddSolid(screen, kit::kInk.WithAlpha(0.92f), {.offset = {0, 620}, .size = {kFill, 176}});
    for (const Anchor edge : {Anchor::Top, Anchor::Bottom})
      AddSolid(band, alarm, {.anchor = edge, .size = {kFill, 10}});
    const auto title = kit::Row(band, kit::kWideGap);
    kit::Icon(title, icon, kit::kMediumIcon);
    kit::Text(title, text, kit::kTitle.In(tone));
    kit::Icon(title, icon, kit::kMediumIcon);
    warning->titleWarning = band;
    return warning;
  };
}

Ref<SBossHealthBar> BuildBossHealthBar(Scene& scene) {
  const auto bar = kit::Named(
      kit::Bar(scene, Tone::Danger, {.size = {kFill, kBarHeight}, .margin = {32, 0, 0, 0}}), "BossHealthBar");
  bar.label->SetText("BOSS");
  kit::Pin(kit::Icon(bar, "icons/skull", 84), Anchor::Left, {-40, 0, 0, 0});
  const auto healthBar = kit::Attach<SBossHealthBar>(bar);
  healthBar->healthBar = bar;
  return healthBar;
}

Ref<SPlayerGause> AddPlayerGause(kit::Parent screen) {
  const auto bars = kit::Named(kit::Column(screen, 2), "PlayerGause");
  const auto gause = kit::Attach<SPlayerGause>(bars);
  // One fill picture for each range of health. The slider below starts with the full one.
  gause->fullHealth = kit::PictureOf(kit::Shape::Fill, Tone::Confirm);
  gause->midHealth = kit::PictureOf(kit::Shape::Fill, Tone::Primary);
  gause->lowHealth = kit::PictureOf(kit::Shape::Fill, Tone::Danger);
  gause->healthBar = AddSlider(bars, "kit/track", gause->fullHealth, {.size = {136, 26}}, 4);
  // The fill image belongs to the slider, so it can be fetched only once the slider exists.
  gause->healthImage = gause->healthBar->FillImage();
  gause->skillCooldown =
      AddSlider(bars, "kit/track", kit::PictureOf(kit::Shape::Fill, Tone::Neutral), {.size = {104, 14}}, 3);
  gause->offsetY = -44;
  return gause;
}

Ref<SExpGause> AddExpGause(kit::Parent parent) {
  const auto bar = kit::Named(kit::Bar(parent, Tone::Confirm, {.size = {kFill, kBarHeight}}), "ExpGause");
  const auto gause = kit::Attach<SExpGause>(bar);
  gause->expBar = bar;
  gause->levelDisplay = bar.label;
  return gause;
}

void AddTopStrip(const Ref<SGamePlayUI>& ui) {
  // The column stacks its children in the order they are made: the strip, the experience bar, then
  // the boss bars. As it hangs from the top, added boss bars extend it downwards and leave the
  // rest in place.
  const auto top = kit::Column(
      ui, kit::kGap, {.anchor = Anchor::Top, .size = {kFill, kFit}, .margin = kit::kMargin}, Anchor::Top);
  const auto strip = kit::Group(top, "Strip", {.size = {kFill, kTopStrip}});

  const auto buttons = kit::Row(strip, kit::kGap, {.anchor = Anchor::Left});
  kit::IconButton(buttons, "PauseButton", "icons/pause")->onClick.Add(ui, &SGamePlayUI::OnPauseButtonClick);
  ui->skillSuggestionButton = kit::IconButton(buttons, "SuggestionButton", "icons/merge", Tone::Premium);
  ui->skillSuggestionButton->onClick.Add(ui, &SGamePlayUI::OnSkillSuggestionClicked);

  ui->chapterTime = kit::Named(kit::Text(strip, {}, kit::kHuge), "ChapterTime");

  const auto counters = kit::Column(strip, kit::kTightGap, {.anchor = Anchor::Right});
  ui->collectingCoinsDisplay = kit::Named(kit::Counter(counters, "collectibles/coin"), "Coins").label;
  ui->defeatedAliensDisplay = kit::Named(kit::Counter(counters, "icons/skull"), "Kills").label;

  ui->expGause = AddExpGause(top);
  ui->bossHealthBarContainer =
      kit::Named(kit::Column(top, kit::kWideGap, kit::kWide), "BossHealthBars")->Object();
  // The function itself is stored, so several bosses can each have a bar of their own.
  ui->bossHealthBarPrefab = BuildBossHealthBar;
}

Ref<SceneObject> AddControlTutorial(kit::Parent screen) {
  const auto hint = kit::Group(screen, "ControlTutorial");
  kit::Attach<SControlTutorial>(hint);
  kit::Text(kit::Shade(hint, {.anchor = Anchor::Bottom, .offset = {0, 520}}), "Drag anywhere to move",
            kit::kHeading);
  const auto hand =
      kit::Art(hint, "icons/hand", {.anchor = Anchor::Bottom, .offset = {-70, 190}, .size = Vec2(160)});
  // The hand swings from x = -70 to x = 110 at an unchanged height, with 0.8 seconds for each way.
  // Real time keeps it moving even while the game's time is slowed or stopped.
  TweenLocalPosition(
      hand->Object(), {110, 190, 0},
      {.seconds = 0.8f, .ease = Ease::InOut, .time = TimeBase::Real, .repeat = Repeat::PingPong});
  return hint->Object();
}

Ref<SceneObject> AddExpTutorial(kit::Parent screen) {
  // This hint starts hidden, whereas the control tutorial is left visible when the screen is
  // built.
  const auto bubble = kit::Hidden(kit::Named(
      kit::Art(screen, "kit/bubble", {.anchor = Anchor::Top, .offset = {0, -280}}), "ExpTutorial"));
  bubble->layout = Layout::Row(kit::kGap, Anchor::Centre, {40, 24});
  kit::Icon(bubble, "pickups/exp_green");
  kit::Text(bubble, "Collect crystals to level up!", kit::kHeading);
  kit::Bob(bubble);
  return bubble->Object();
}

}  // namespace

Ref<SGamePlayUI> BuildBattleScreen(Scene& scene) {
  const auto ui = kit::Attach<SGamePlayUI>(kit::Layer(scene, "BattleScreen", kit::kScreenOrder));
  ui->playerGause = AddPlayerGause(ui);
  ui->objectIndicatorZone = kit::Group(ui, "IndicatorZone")->Object();
  ui->joystickZone = kit::Group(ui, "JoystickZone")->Object();
  AddTopStrip(ui);
  ui->controlTutorial = AddControlTutorial(ui);
  ui->tutorialChatBox = AddExpTutorial(ui);
  ui->mask = BuildIris(ui, Iris::Closed);
  // The iris starts closed and ignores the time scale, so it can still open while the game's time
  // stands still.
  ui->mask->obeyTimeScale = false;

  // The two warnings share one layout and differ only in text, tone and icon.
  ui->bossWarningPrefab = WarningTemplate("Boss incoming!", Tone::Danger, "icons/skull");
  ui->alienWarningPrefab = WarningTemplate("Swarm incoming!", Tone::Primary, "icons/warning");
  ui->chapterAudios = {AudioClip("music_battle_1"), AudioClip("music_battle_2")};
  ui->bossWarningAudio = AudioClip("boss_warning");
  ui->bossFightSound = AudioClip("music_boss");
  return ui;
}

}  // namespace quarnix
