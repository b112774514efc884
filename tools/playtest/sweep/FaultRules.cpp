#include "playtest/sweep/FaultRules.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <ostream>
#include <set>

#include "data/save/GameData.h"

namespace quarnix::sweep {
namespace {

/// Judges what came back against what the uninterrupted play held.
class Judge {
 public:
  Judge(const Record& record, const std::string& name, std::ostream& out)
      : record_(record), name_(name), out_(out) {}

  int Check(Return& back) {
    back_ = &back;
    faults_ = 0;
    for (const json& fault : back.faults) Report(fault);
    if (back.startedOverWith) CheckStartedOver(*back.startedOverWith);
    if (back.save) {
      CheckRanges(*back.save);
      CheckShown(HoldingsOf(*back.save));
    }
    if (back.files) {
      CheckMarks(*back.files);
      if (back.before && back.after) CheckTogether(*back.before, *back.after, *back.files);
    }
    return faults_;
  }

 private:
  void Report(json fault) {
    ++faults_;
    const Moment& moment = back_->moment;
    json line = {{"scenario", name_},
                 {"kill", moment.frame},
                 {"second", std::round(moment.second * 1000) / 1000},
                 {"moment", moment.why.empty() ? "a sample" : moment.why},
                 {"step", moment.step},
                 {"via", moment.viaBackground ? "background" : "none"}};
    if (!back_->isKill) {
      line.erase("kill");
      line.erase("via");
      line["frame"] = moment.frame;
    }
    line.update(fault);
    out_ << line.dump(-1, ' ', false, json::error_handler_t::replace) << std::endl;
  }

  void CheckRanges(const json& save) {
    std::map<std::string, double> numbers;
    FlattenNumbers(save, "", numbers);
    for (const auto& [pointer, value] : numbers) {
      const auto range = record_.ranges.find(pointer);
      if (range == record_.ranges.end()) continue;
      auto [low, high] = range->second;
      int id = 0;
      if (std::sscanf(pointer.c_str(), "/collectibles/id%d/amount", &id) == 1)
        high += double(back_->shownOnReturn[KindOf(id)]);
      // A launch refills the energy by the clock, which a running game does only as its seconds pass.
      if (id == int(CollectibleType::Enegy)) high = std::numeric_limits<double>::infinity();
      if (value < low || value > high)
        Report({{"fault", "out of range"},
                {"pointer", pointer},
                {"found", value},
                {"low", low},
                {"high", high}});
    }
  }

  /// A flag or text of the save must be one that the uninterrupted play held there, and a count in the
  /// preferences or the ad counters must lie in the range that it held.
  void CheckMarks(const Files& files) {
    const std::map<std::string, json> trip =
        back_->trip ? back_->trip->Leaves() : std::map<std::string, json>();
    for (const auto& [leaf, value] : files.Leaves()) {
      if (!IsMark(leaf)) continue;
      if (const auto written = trip.find(leaf); written != trip.end() && written->second == value) continue;
      const std::string pointer = leaf.substr(leaf.find('/'));
      if (leaf.starts_with("save")) {
        const auto held = record_.values.find(pointer);
        if ((value.is_boolean() || value.is_string()) && held != record_.values.end() &&
            !held->second.contains(value.dump()))
          Report({{"fault", "out of range"}, {"pointer", pointer}, {"found", value}, {"held", held->second}});
        continue;
      }
      const auto range = record_.ranges.find(leaf);
      if (!value.is_number() || range == record_.ranges.end()) continue;
      const auto [low, high] = range->second;
      if (value.get<double>() < low || value.get<double>() > high)
        Report(
            {{"fault", "out of range"}, {"pointer", leaf}, {"found", value}, {"low", low}, {"high", high}});
    }
  }

  /// A kill between two files of one frame must bring back all of the frame's changes or none: a change in
  /// one file that came back beside one in another that did not is a payout without its mark, or a mark
  /// without its payout. What the launch changed again, neither as before nor as after, tells nothing. A view
  /// that the ad counters lost is no fault: they are written last, after what the view paid, so that a kill
  /// between the two costs at most the count of a view.
  void CheckTogether(const Files& before, const Files& after, const Files& found) {
    const std::map<std::string, json> was = before.Leaves(), is = after.Leaves(), back = found.Leaves();
    std::map<std::string, std::vector<std::string>> kept, lost;
    const auto valueOf = [](const std::map<std::string, json>& leaves, const std::string& leaf) {
      const auto entry = leaves.find(leaf);
      return entry == leaves.end() ? json() : entry->second;
    };
    std::set<std::string> leaves;
    for (const auto* files : {&was, &is})
      for (const auto& [leaf, value] : *files) leaves.insert(leaf);
    for (const std::string& leaf : leaves) {
      const json from = valueOf(was, leaf), to = valueOf(is, leaf), came = valueOf(back, leaf);
      if (SameValue(from, to) || !IsMark(leaf)) continue;
      const std::string file = leaf.substr(0, leaf.find('/'));
      // The preferences and the ad counters mark a use by counting it up. What they count down is a new day's
      // reset, which the game makes again if it is lost.
      if (file != "save" && !(to.is_number() && from.is_number() && to.get<double>() > from.get<double>()) &&
          !(to.is_number() && from.is_null()))
        continue;
      const std::string change = fmt::format("{}: {} to {}", leaf, from.dump(), to.dump());
      if (SameValue(came, to)) kept[file].push_back(change);
      if (SameValue(came, from)) lost[file].push_back(change);
    }
    for (const auto& [keptIn, keptChanges] : kept) {
      for (const auto& [lostIn, lostChanges] : lost) {
        if (keptIn == lostIn || lostIn == "ads") continue;
        const auto some = [](const std::vector<std::string>& changes) {
          constexpr std::size_t kMost = 6;
          std::vector<std::string> shown(changes.begin(), changes.begin() + std::min(changes.size(), kMost));
          if (changes.size() > kMost) shown.push_back(fmt::format("and {} more", changes.size() - kMost));
          return shown;
        };
        Report({{"fault", "the frame's files came back apart"},
                {"kept", some(keptChanges)},
                {"lost", some(lostChanges)}});
        return;
      }
    }
  }

  void CheckStartedOver(const json& prefs) {
    std::vector<std::string> kept;
    for (const auto& [key, value] : prefs.items()) {
      if (record_.savedKeys.contains(key)) kept.push_back(fmt::format("{} {}", key, value.dump()));
    }
    if (!kept.empty())
      Report({{"fault", "a save that started over left the old one's marks"}, {"kept", kept}});
  }

  /// What was shown before the kill must be there: whatever the game held then, and what it showed but
  /// stored only later. More than both is a reward that came twice. A kill between two writes of a frame
  /// comes after what the frame before showed, and before what its own frame shows; it may hold what its
  /// frame began or ended with.
  void CheckShown(const Holdings& found) {
    const bool betweenWrites = back_->moment.betweenWrites;
    const int frame = back_->moment.frame, kill = betweenWrites ? frame - 1 : frame;
    std::map<std::string, long long> pending;
    std::set<std::string> kinds;
    for (const Shown& shown : record_.shown) {
      // What the uninterrupted play never stored was no grant, such as the item that a downgrade gives back.
      if (shown.frame > kill || shown.storedAt == kNeverStored) continue;
      kinds.insert(shown.kind);
      if (shown.storedAt > kill) pending[shown.kind] += shown.amount;
    }
    for (const std::string& kind : kinds) {
      const auto held = [&](const std::vector<Holdings>& holdings, int at) -> long long {
        const auto entry = holdings[at].find(kind);
        return entry == holdings[at].end() ? 0 : entry->second;
      };
      long long memory = held(record_.memory, kill);
      long long highest = std::max(memory, held(record_.disk, kill));
      if (betweenWrites && frame < std::ssize(record_.memory)) {
        memory = std::min(memory, held(record_.memory, frame));
        highest = std::max({highest, held(record_.memory, frame), held(record_.disk, frame)});
      }
      const long long expected = memory + pending[kind];
      const long long most = highest + pending[kind] + back_->shownOnReturn[kind];
      const auto entry = found.find(kind);
      const long long actual = entry == found.end() ? 0 : entry->second;
      if (actual < expected) {
        Report({{"fault", "lost"},
                {"what", kind},
                {"expected", expected},
                {"found", actual},
                {"shownNotYetStored", pending[kind]}});
      } else if (actual > most) {
        Report({{"fault", "doubled"}, {"what", kind}, {"expected", expected}, {"found", actual}});
      }
    }
  }

  const Record& record_;
  const std::string& name_;
  std::ostream& out_;
  Return* back_ = nullptr;
  int faults_ = 0;
};

}  // namespace

KillSweepReport JudgeReturns(Record& record, const std::string& name, std::ostream& out) {
  KillSweepReport report;
  Judge judge(record, name, out);
  for (Return& back : record.returns) {
    report.kills += back.isKill;
    report.faults += judge.Check(back);
  }
  return report;
}

}  // namespace quarnix::sweep
