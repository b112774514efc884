#pragma once

#include <memory>
#include <vector>

namespace quarnix {

/// At most one value of each type, made on first use. It takes the place of mutable statics.
class SharedState {
 public:
  ~SharedState() { Clear(); }

  template <class T>
  T& Get() {
    for (const Entry& entry : entries_) {
      if (entry.key == &kKey<T>) return *static_cast<T*>(entry.value.get());
    }
    auto value = std::make_shared<T>();
    entries_.push_back({&kKey<T>, value});
    return *value;
  }

  /// Newest first, since a value may rest on an older one.
  void Clear() {
    while (!entries_.empty()) {
      const Entry last = std::move(entries_.back());
      entries_.pop_back();
    }
  }

 private:
  template <class T>
  static constexpr char kKey = 0;

  struct Entry {
    const void* key;
    std::shared_ptr<void> value;
  };
  std::vector<Entry> entries_;
};

}  // namespace quarnix
