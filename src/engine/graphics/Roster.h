#pragma once

#include <utility>
#include <vector>

namespace quarnix {

/// The enabled components of one kind, in the order of joining. Each keeps its `placeInRoster_`, so joining
/// and leaving take constant time, and both are allowed during a walk.
template <class T>
class Roster {
 public:
  void Join(T& member) {
    member.placeInRoster_ = members_.size();
    members_.push_back(&member);
  }

  void Leave(T& member) {
    members_[member.placeInRoster_] = nullptr;
    hasGaps_ = true;
  }

  /// Those who join meanwhile wait for the next walk.
  template <class Visit>
  void ForEach(Visit visit) {
    CloseGaps();
    for (std::size_t i = 0, count = members_.size(); i < count; ++i) {
      if (members_[i]) visit(*members_[i]);
    }
  }

  /// Not during a walk.
  void CloseGaps() {
    if (!std::exchange(hasGaps_, false)) return;
    std::size_t kept = 0;
    for (T* member : members_) {
      if (!member) continue;
      member->placeInRoster_ = kept;
      members_[kept++] = member;
    }
    members_.resize(kept);
  }

 private:
  std::vector<T*> members_;
  bool hasGaps_ = false;
};

}  // namespace quarnix
