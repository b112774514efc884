/*
 * Lets a copy of the process live through a kill while the first process waits for its account.
 * ForkCopy forks and returns twice: in the first process with the answer recorded, in the copy
 * with null and the pipe to write to. The copy then goes into KillAndComeBack, which kills and
 * relaunches the game, gathers what came back as one JSON object, writes it to the pipe and exits.
 * The two sides share only the keys of that object, so a key renamed in ComeBack must be renamed
 * in ForkCopy too.
 */
#include "playtest/sweep/KillCopy.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "battle/states/GameStartState.h"
#include "core/SGameInstance.h"
#include "data/SDataController.h"
#include "engine/Log.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/FloatingStick.h"
#include "engine/widgets/Inspection.h"
#include "playtest/ForkedCopy.h"
#include "playtest/Playtest.h"
#include "playtest/RunWatch.h"
#include "playtest/Screen.h"
#include "playtest/monkey/WayOut.h"
#include "playtest/sweep/PanelWatch.h"
#include "playtest/sweep/QueueWatch.h"

namespace quarnix::sweep {
namespace {

constexpr double kRestoreSeconds = 10;

json ScreenTexts() {
  std::vector<std::string> texts;
  for (const VisibleLabel& label : VisibleLabels()) texts.push_back(label.text);
  return texts;
}

// Looks at the root objects only, and a popup that exists but is inactive or disabled does not
// count.
bool OffersResume() {
  return std::ranges::any_of(CurrentScene().Roots(), [](const SceneObject* root) {
    const auto* popup = root->Get<SContinueBattlePopup>();
    return popup && popup->IsActiveAndEnabled();
  });
}

/// The copy of the play at its moment.
class ComingBack {
 public:
  explicit ComingBack(const Copy& copy)
      : copy_(copy), game_(copy.game), saves_(copy.saves), runs_(copy.runs), panels_(copy.panels) {}

  // Ends in `_exit`, which runs no exit handlers and flushes no stdio buffers, so output that was
  // still buffered at the fork is not written a second time by the copy.
  [[noreturn]] void ComeBack() {
    // `faults` is there from the start because ForkCopy loops over it without asking whether it
    // exists.
    json answer = {{"faults", json::array()}};
    try {
      Holdings shownOnReturn;
      std::set<std::string> popupsBack;
      // Replaces the hook that the play had set, so the frames from here on are no longer moments
      // to kill at.
      game_.afterFrame = [this, &shownOnReturn, &popupsBack] {
        if (!game_.IsRunning() || !SDataController::Find()) return;
        runs_.AfterFrame(saves_.Written(game_));
        // Rises add up to the most that a panel showed: 50 coins that grow to 80 come as 50 and
        // then 30.
        for (const auto& [kind, amount] : panels_.Rises()) shownOnReturn[kind] += amount;
        // Gathered over all the frames, so a popup that opens and closes before the answer is put
        // together is still named.
        popupsBack.merge(QueueWatch::WaitingOrOpen());
      };
      if (copy_.moment.viaBackground && !App().IsInBackground()) game_.Background();
      // What the trip wrote, such as the run that it saves, is where the relaunch starts from.
      if (copy_.moment.viaBackground) answer["trip"] = FilesOnDisk(game_);
      // A run that the game would offer to resume, and whose record is on disk, must be offered after the
      // kill.
      const bool isRunSaved =
          game_.IsRunning() && SDataController::Find() && SGameInstance::IsGameStateDataSaved() &&
          FilesOnDisk(game_).save.value(json::json_pointer("/gameStateData/isResumeFromLastPlay"), false);
      game_.Kill();
      // The watch knows panels by address, and a panel of the new launch may lie where an old one
      // lay; its rewards would then count as already shown.
      panels_.Forget();
      game_.Launch();
      if (game_.WaitUntil([] { return IsHome() || IsInBattle(); }, kPatience)) {
        // The offer to resume comes last of the home screen's popups.
        game_.WaitUntil(OffersResume, kSettleSeconds);
        // The save, the files and the popups are taken before Resume is tapped, so nothing that
        // the resumed run changes gets into them.
        answer["save"] = json::parse(game_.SaveJson());
        answer["shownOnReturn"] = shownOnReturn;
        answer["files"] = FilesOnDisk(game_);
        // A run that comes back straight away queues the home screen's popups only when it ends.
        if (!IsInBattle()) answer["popupsBack"] = popupsBack;
        // The popup can be active before its text is on the screen, and the tap goes by the text.
        // If the text never shows, a saved run counts as not offered.
        if (OffersResume() && game_.WaitUntil([] { return Screen::Shows("Resume"); }, kSettleSeconds)) {
          CheckResumedRun(answer["faults"]);
        } else if (isRunSaved && !IsInBattle()) {
          answer["faults"].push_back({{"fault", "the saved run is not offered"}, {"screen", ScreenTexts()}});
        }
      } else {
        answer["faults"].push_back(
            {{"fault", "the game came back neither home nor into a run"}, {"screen", ScreenTexts()}});
      }
    } catch (const std::exception& error) {
      answer["faults"].push_back({{"fault", "the game broke as it came back"}, {"error", error.what()}});
    }
    // Screen texts may hold invalid UTF-8, on which a strict dump would throw, here outside the
    // try block.
    const std::string bytes = answer.dump(-1, ' ', false, json::error_handler_t::replace);
    // A pipe may take only part of the bytes: if 60 of 100 go out, the next write starts at 60
    // with 40 left.
    for (std::size_t done = 0; done < bytes.size();) {
      const ssize_t wrote = ::write(copy_.answer, bytes.data() + done, bytes.size() - done);
      if (wrote <= 0 && errno != EINTR) break;
      if (wrote > 0) done += std::size_t(wrote);
    }
    ::_exit(0);
  }

  void CheckResumedRun(json& faults) {
    game_.Tap("Resume");
    std::optional<Resumption> resumption;
    bool wasInBattle = false, hasEnded = false;
    // The end is judged before `wasInBattle` is updated, so the wait at home before the run loads
    // is not taken for its end; only home after battle is.
    const auto restored = [&] {
      if (resumption = runs_.TakeResumption(); resumption) return true;
      hasEnded = wasInBattle && !IsInBattle();
      wasInBattle = wasInBattle || IsInBattle();
      if (IsInBattle() && CurrentScene().Find<FloatingStick>()) game_.HoldStick({0, 0});
      return hasEnded;
    };
    // The wait also succeeds when the run has ended, hence the second test. Past this point
    // `resumption` holds a value.
    if (!game_.WaitUntil(restored, kRestoreSeconds) || hasEnded) {
      const char* fault =
          hasEnded ? "the resumed run ended before it began" : "the resumed run did not start";
      faults.push_back({{"fault", fault}, {"screen", ScreenTexts()}});
      return;
    }
    // Only a run that comes back with no health left is given time to show the revive popup; for
    // others the wait is skipped.
    const bool offersRevive =
        resumption->resumed.health <= 0 &&
        game_.WaitUntil([] { return std::ranges::count(OpenPopups(), "Revive? popup") > 0; }, kSettleSeconds);
    const std::vector<std::string> differences = CompareResumed(*resumption, offersRevive);
    if (!differences.empty())
      faults.push_back({{"fault", "the resumed run differs"}, {"differences", differences}});
  }

 private:
  const Copy& copy_;
  Playtest& game_;
  SaveWatch& saves_;
  RunWatch& runs_;
  PanelWatch& panels_;
};

}  // namespace

bool IsHome() {
  const auto* home = CurrentScene().Find<GameStartState>();
  return home && home->IsActiveAndEnabled();
}

// The pointer leads into `record.returns` and holds only until another return is added, so a
// caller that keeps it longer must keep the index.
Return* ForkCopy(Record& record, const Moment& moment, int& answerTo) {
  const ForkedCopy copy = ForkWithPipe();
  if (copy.IsCopy()) {
    answerTo = copy.pipe;
    return nullptr;
  }
  std::string answer;
  char buffer[4096];
  // Reads until the pipe closes, and only then waits for the copy: a copy whose answer overfills
  // the pipe blocks in its write, and waiting first would hang both.
  for (ssize_t got; (got = ::read(copy.pipe, buffer, sizeof buffer)) != 0;) {
    if (got < 0 && errno != EINTR) Fatal("cannot read the answer: {}", std::strerror(errno));
    if (got > 0) answer.append(buffer, std::size_t(got));
  }
  const int status = copy.Wait();
  Return& back = record.returns.emplace_back(Return{.moment = moment});
  const json parsed = json::parse(answer, nullptr, false);
  // A copy that crashed leaves an empty or cut answer, which parses to no object; the exit status
  // is then all there is to tell.
  if (!parsed.is_object()) {
    back.faults.push_back({{"fault", "the game broke as it came back"}, {"status", status}});
    return &back;
  }
  // Keys may be missing: a launch that got neither home nor into a run sends no save, and one
  // straight into a run sends no `popupsBack`.
  if (parsed.contains("save")) back.save = parsed["save"];
  if (parsed.contains("shownOnReturn")) back.shownOnReturn = parsed["shownOnReturn"].get<Holdings>();
  if (parsed.contains("files")) back.files = parsed["files"].get<Files>();
  if (parsed.contains("trip")) back.trip = parsed["trip"].get<Files>();
  if (parsed.contains("popupsBack")) back.popupsBack = parsed["popupsBack"].get<std::set<std::string>>();
  for (const json& fault : parsed["faults"]) back.faults.push_back(fault);
  return &back;
}

void KillAndComeBack(const Copy& copy) { ComingBack(copy).ComeBack(); }

}  // namespace quarnix::sweep
