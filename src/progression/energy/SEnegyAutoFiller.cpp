#include "progression/energy/SEnegyAutoFiller.h"

#include "core/Constant.h"
#include "core/GameEvent.h"
#include "core/Utils.h"
#include "data/SDataController.h"
#include "data/SavedPreferences.h"
#include "data/save/GameData.h"
#include "engine/widgets/Label.h"
#include "services/notifications/SNotificationController.h"

namespace quarnix {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view KEY = "EnegyFillerKey";
constexpr auto kEnegyFillWaitingTime = 10min;

int MissingEnergy() {
  return std::max(Constant::ENEGY_CAPACITY - ServiceAccess::DataController().Enegy(), 0);
}

/// The game ended between the play button and the start of its run, which therefore costs nothing.
bool PayBackUnstartedRun() {
  SDataController& data = ServiceAccess::DataController();
  const int paid = std::exchange(data.GetGameData().unstartedRunEnegy, 0);
  if (paid <= 0) return false;
  data.SetEnegy(AddedToBalance(data.Enegy(), paid));
  data.SaveData();
  return true;
}

}  // namespace

void SEnegyAutoFiller::OnCreated() {
  countdown_.OnEverySecondCount = {this, &SEnegyAutoFiller::OnEverySecondCount};
  countdown_.OnCountdownEnd = {this, &SEnegyAutoFiller::OnCountdownEnd};
  countdown_.OnStartMoved = {this, [this](LocalTime start) {
                               SetStartTime(start);
                               UpdateNotificationContent(start);
                               ServiceAccess::DataController().SaveData();
                             }};
  Events().OnUpdateCollectible.Add(this, &SEnegyAutoFiller::CheckEnegySufficiency);
}

LocalTime SEnegyAutoFiller::StartTime() {
  return Utils::ConvertFromUnixTime(SavedPreferences::GetSeconds(KEY));
}

void SEnegyAutoFiller::SetStartTime(LocalTime start) {
  SavedPreferences::SetSeconds(KEY, Utils::ConvertToUnixTime(start));
}

void SEnegyAutoFiller::CatchUpOnce() {
  if (std::exchange(hasCaughtUp_, true)) return;
  const bool isPaidBack = PayBackUnstartedRun();
  if (SavedPreferences::HasKey(KEY)) {
    CatchUp();
  } else if (MissingEnergy() > 0) {
    // A save that never started a period, such as one that began below a full tank.
    SetStartTime(Now());
    StartCountdown();
    // Or a crash would lose the time that the game then spends closed.
    DataController().SaveData();
  }
  if (isPaidBack) Events().OnUpdateCollectible();
}

void SEnegyAutoFiller::CatchUp() {
  const auto overdue = Now() - (StartTime() + kEnegyFillWaitingTime);
  if (MissingEnergy() > 0 && overdue <= -1s) return StartCountdown();

  SDataController& data = DataController();
  const auto periods = 1 + overdue / kEnegyFillWaitingTime;
  if (MissingEnergy() > 0)
    data.SetEnegy(AddedToBalance(data.Enegy(), std::min<std::int64_t>(periods, MissingEnergy())));
  // The next period starts as the balance changes, and goes into the same write, so that the time that has
  // been paid for is never paid again.
  Events().OnUpdateCollectible();
  data.SaveData();
}

void SEnegyAutoFiller::CheckEnegySufficiency() {
  // A new period would overwrite the start from which the time away is counted.
  CatchUpOnce();
  if (MissingEnergy() == 0) return Stop();
  if (IsFilling()) return;
  SetStartTime(Now());
  StartCountdown();
}

void SEnegyAutoFiller::StartCountdown() {
  if (countdownText) countdownText->SetVisible(true);
  countdown_.StartWait(StartTime(), kEnegyFillWaitingTime);
  // After the count has taken a start that lay ahead of the clock as now.
  UpdateNotificationContent(StartTime());
}

void SEnegyAutoFiller::Stop() {
  countdown_.StopCountdown();
  if (countdownText) countdownText->SetVisible(false);
}

void SEnegyAutoFiller::OnEverySecondCount(RealtimeCountdown::Span remaining) {
  if (countdownText) countdownText->SetText(Utils::FormatTimeTotalHour(remaining));
}

void SEnegyAutoFiller::OnCountdownEnd() {
  // The count may end long after its period, when the clock jumped ahead with the game open, as on a machine
  // that slept: every period that ended is paid, as after a time away.
  Stop();
  CatchUp();
}

LocalTime SEnegyAutoFiller::EstimateFullyFilledTime(LocalTime start) const {
  return start + kEnegyFillWaitingTime * MissingEnergy();
}

void SEnegyAutoFiller::UpdateNotificationContent(LocalTime start) const {
  const LocalTime estimatedFillTime = EstimateFullyFilledTime(start);
  NotificationController().notificationContent =
      NotificationContent{"The energy tank is full!", "Let's go to explore more!", estimatedFillTime};
}

void SEnegyCollectibleField::StartCountUpAnimation(int from, int to) {
  SCollectibleField::StartCountUpAnimation(from, to);
  if (to >= Constant::ENEGY_CAPACITY && enegyAutoFiller) enegyAutoFiller->Stop();
}

void SEnegyCollectibleField::OnTextChange(int value) {
  SetText(fmt::format("{}/{}", NumberFormater::Format(value), Constant::ENEGY_CAPACITY));
}

}  // namespace quarnix
