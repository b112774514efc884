#include "ui/home/TopBar.h"

#include "core/Constant.h"
#include "core/GameEvent.h"
#include "core/sound/SSoundController.h"
#include "data/SDataController.h"
#include "data/SDataFactory.h"
#include "data/save/GameData.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "ui/ShortAmount.h"
#include "ui/reward/FlyingIcons.h"

namespace quarnix {
namespace {

constexpr int kTopViewOrder = 3;
/// Until the flying icons land.
constexpr float kCountUpDelay = 1;
constexpr float kCountUpSeconds = 0.3f, kLevelSeconds = 0.5f;

void LiftWhileRewardsShow(const Ref<Canvas>& canvas) {
  ServiceAccess::Events().OnCollectibleRewardDisplayed.Add(canvas, [canvas](bool isDisplayed) {
    canvas->SetSorting(isDisplayed, kLiftedOrder);
    // Whatever a tap opened would lie under the rewards.
    canvas->SetInteractable(!isDisplayed);
  });
}

}  // namespace

void SGameStartTopView::OnCreated() {
  Events().OnGameStartTopviewDisplayed.Set(this, &SGameStartTopView::OnTopViewDisplayed);
}

void SGameStartTopView::OnTopViewDisplayed(bool isDisplayed) {
  canvas->SetSorting(isDisplayed, kTopViewOrder);
}

void SCollectibleField::SetText(std::string_view text) { collectibleText->SetText(text); }

void SCollectibleField::SetIconParent(SceneObject& newParent) { icon->Object().SetParent(&newParent); }

void SCollectibleField::StartCountUpAnimation(int from, int to) {
  constexpr Wait kSoundDelay = GameSeconds(0.9f);
  constexpr float kVolume = 0.5f;
  TweenValue(this, double(from), double(to), [this](double value) { OnTextChange(int(value)); },
             {.seconds = kCountUpSeconds, .delay = kCountUpDelay, .time = TimeBase::Real});
  if (sound)
    DelayCall({this, [this] { SoundController().PlayOneShot(sound, AudioType::UI, kVolume); }}, kSoundDelay);
}

void SCollectibleField::OnTextChange(int value) { SetText(ShortAmount(value)); }

void SCollectibleDisplayer::OnCreated() {
  GameEvent& events = Events();
  events.OnUpdateCollectible.Add(this, [this] { UpdateCollectibleDisplay(); });
  events.OnUpdateATypeOfCollectible.Set(this,
                                        [this](CollectibleType type) { UpdateCollectibleDisplay(type); });
  LiftWhileRewardsShow(canvas);
  events.OnGemCountUpAnimationTriggered.Set(gemField, &SCollectibleField::StartCountUpAnimation);
  events.OnCoinCountAnimationTriggered.Set(coinField, &SCollectibleField::StartCountUpAnimation);
  events.OnEnegyCountAnimationTriggered.Set(enegyField, &SCollectibleField::StartCountUpAnimation);
}

void SCollectibleDisplayer::SetDisplayWithEnegy(bool withEnegy) {
  enegyField->Object().SetActive(withEnegy);
  ticketField->Object().SetActive(!withEnegy);
}

void SCollectibleDisplayer::UpdateCollectibleDisplay() {
  using enum CollectibleType;
  for (const CollectibleType type : {Coin, Gem, Ticket, Enegy}) UpdateCollectibleDisplay(type);
}

void SCollectibleDisplayer::UpdateCollectibleDisplay(CollectibleType collectibleType) {
  const Ref<SCollectibleField> field = FieldOf(collectibleType);
  if (!field) return;
  const std::string amount = ShortAmount(DataController().GetCollectibleByType(collectibleType).amount);
  field->SetText(field == enegyField ? fmt::format("{}/{}", amount, Constant::ENEGY_CAPACITY) : amount);
}

Ref<SCollectibleField> SCollectibleDisplayer::FieldOf(CollectibleType type) const {
  switch (type) {
    case CollectibleType::Coin:
      return coinField;
    case CollectibleType::Gem:
      return gemField;
    case CollectibleType::Ticket:
      return ticketField;
    case CollectibleType::Enegy:
      return enegyField;
    default:
      return nullptr;
  }
}

void SPlayerInfoDisplayer::OnCreated() {
  LiftWhileRewardsShow(canvas);
  Events().OnExpCountAnimationTriggered.Set(this, &SPlayerInfoDisplayer::StartExpAnimation);
}

void SPlayerInfoDisplayer::UpdatePlayerData() {
  const GameData& save = DataController().GetGameData();
  const PlayerInfoData& before = save.playerInfoData;
  ShowLevel(before.isPrepareForAnimation ? before.previousUserLevel : save.playerData.level);
  expGause->SetValue(
      float(before.isPrepareForAnimation ? before.previousUserExp : DataController().UserExp()));
}

void SPlayerInfoDisplayer::StartExpAnimation(int fromExp, int fromLevel) {
  StopTweens(this);
  const int savedLevel = DataController().GetPlayerData().level;
  TweenOptions stretch{.seconds = kCountUpSeconds, .delay = kCountUpDelay, .time = TimeBase::Real};
  int from = fromExp;
  for (int next = fromLevel + 1; next <= savedLevel; ++next) {
    stretch.onEnd = {this, [this, next] { ShowLevel(next); }};
    FillBar(std::exchange(from, 0), DataFactory().GetRequiredUserLevelExp(next), stretch);
    stretch.delay += std::exchange(stretch.seconds, kLevelSeconds);
  }
  stretch.onEnd = nullptr;
  FillBar(from, DataController().UserExp(), stretch);
}

void SPlayerInfoDisplayer::ShowLevel(int shown) {
  level->SetText(std::to_string(shown));
  expGause->SetMaxValue(float(DataFactory().GetRequiredUserLevelExp(shown + 1)));
}

void SPlayerInfoDisplayer::FillBar(int from, int to, TweenOptions options) {
  TweenValue(
      this, float(from), float(to), [this](float value) { expGause->SetValue(value); }, std::move(options));
}

}  // namespace quarnix
