#pragma once

#include <fmt/core.h>
#include <algorithm>
#include <array>
#include <cmath>
#include <concepts>
#include <functional>
#include <limits>
#include <memory>
#include <numeric>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "data/json/DataError.h"
#include "data/json/Fields.h"
#include "data/json/JsonValue.h"

namespace quarnix {
namespace record_json {

struct AnyVisitor {
  void operator()(std::string_view, const auto&...) const {}
};

template <class T>
concept Record = requires(T record) {
  record.VisitFields(AnyVisitor{});
};

/// A value that JSON carries as a text of its own format.
template <class T>
concept Parsed = requires(std::string_view text) {
  { T::Parse(text) } -> std::same_as<T>;
};

template <class T>
concept Shared = std::same_as<T, std::shared_ptr<typename T::element_type>>;

template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;

template <class T>
concept Growing = requires(T list) {
  list.resize(0);
};

/// The entry at `place` of a list such as "level, name" or "level, kLevels", and an empty text past its end.
/// A comma within brackets belongs to its entry.
constexpr std::string_view EntryAt(std::string_view list, std::size_t place) {
  std::size_t start = 0;
  int depth = 0;
  for (std::size_t i = 0; i <= list.size(); ++i) {
    if (i == list.size() || (list[i] == ',' && depth == 0)) {
      if (place-- == 0) return list.substr(start, i - start);
      start = std::min(list.size(), i + 2);
      i = start - 1;
    } else if (list[i] == '(' || list[i] == '{' || list[i] == '[') {
      ++depth;
    } else if (list[i] == ')' || list[i] == '}' || list[i] == ']') {
      --depth;
    }
  }
  return {};
}

/// Calls `visit(key, member)` for each member that `QUARNIX_FIELDS` lists.
void ForEachField(auto& record, auto visit) {
  record.VisitFields([&](std::string_view keys, auto&... members) {
    std::size_t place = 0;
    (visit(EntryAt(keys, place++), members), ...);
  });
}

template <class T>
concept Number = (std::is_arithmetic_v<T> && !std::same_as<T, bool>) || std::is_enum_v<T>;

template <class T>
concept NumberList = !Number<T> && !std::same_as<T, std::string> && requires {
  typename T::value_type;
}
&&Number<typename T::value_type>;

/// What `QUARNIX_RANGES` gives a number or a list of numbers of the record.
template <class T>
concept Ranged = requires(const T record) {
  T::kRangeKeys;
  record.VisitRanges(AnyVisitor{});
};

/// The place in the record's `QUARNIX_RANGES` of the range of that key, or none.
template <class T>
constexpr std::optional<std::size_t> RangePlace(std::string_view key) {
  if constexpr (Ranged<T>) {
    for (std::size_t place = 0; !EntryAt(T::kRangeKeys, place).empty(); place += 2) {
      if (EntryAt(T::kRangeKeys, place) == key) return place + 1;
    }
  }
  return std::nullopt;
}

/// Calls `visit(key, member, range)` for each member that `QUARNIX_FIELDS` lists, with the range of a number
/// or a list of numbers and `kWholeType` for any other member. A number without a range does not compile.
template <class T>
void ForEachRangedField(T& record, auto visit) {
  record.VisitFields([&](std::string_view, auto&... members) {
    const auto listed = std::tie(members...);
    [&]<std::size_t... kPlaces>(std::index_sequence<kPlaces...>) {
      (
          [&] {
            auto& member = std::get<kPlaces>(listed);
            using Member = std::remove_cvref_t<decltype(member)>;
            constexpr std::string_view kKey = EntryAt(T::kFieldKeys, kPlaces);
            Range range = kWholeType;
            if constexpr (Number<Member> || NumberList<Member>) {
              constexpr std::optional<std::size_t> kRangePlace = RangePlace<T>(kKey);
              static_assert(kRangePlace, "A number of a save needs its range in QUARNIX_RANGES");
              std::as_const(record).VisitRanges(
                  [&](const auto&... ranges) { range = std::get<*kRangePlace>(std::tie(ranges...)); });
            }
            visit(kKey, member, range);
          }(),
          ...);
    }
    (std::index_sequence_for<decltype(members)...>{});
  });
}

/// More than any text or list that the game writes. The longest text is a product's id. The longest list is
/// the bag of an older version, which had no bound: an item takes more than 100 bytes, so that a save of
/// 2 MiB, the most that it wrote, holds fewer than 21,000. A list that holds more keeps 7/8 of that, which
/// leaves room for what the play adds to it, such as a currency or a mark that it lacks, to be read again.
inline constexpr std::size_t kMostLenientTextBytes = 1024, kMostLenientEntries = 25'000,
                             kMostKeptEntries = kMostLenientEntries / 8 * 7;

/// A lenient read: where it is, and whom it tells of each value that it mends.
struct Mending {
  /// Hears the field, such as "playerData.level", and what was done, such as "is not an integer, and keeps
  /// its default".
  std::function<void(std::string_view field, std::string_view mend)> tell;
  std::string field;
  /// A value of the wrong kind throws, as in a strict read, where a number is still held to its range.
  bool refusesWrongKinds = false;

  void Tell(std::string_view mend) const { tell(field, mend); }
};

/// Names the member or the entry below the field of a lenient read for as long as it lives.
class Below {
 public:
  Below(Mending* mending, std::string_view key) : mending_(mending) {
    if (!mending_) return;
    depth_ = mending_->field.size();
    if (!mending_->field.empty() && !key.starts_with('[')) mending_->field += '.';
    mending_->field += key;
  }
  ~Below() {
    if (mending_) mending_->field.resize(depth_);
  }
  Below(const Below&) = delete;
  Below& operator=(const Below&) = delete;

 private:
  Mending* mending_;
  std::size_t depth_ = 0;
};

template <class T>
concept Composite = Record<T> || Shared<T> || Optional<T>;

template <class T>
void Read(const JsonValue& json, T& value, Mending* mending);

/// A strict read throws for a number that is no integer of the type; a lenient one takes the nearest.
template <class Integer>
Integer ReadInteger(const JsonValue& json, Mending* mending) {
  if (!mending) {
    if constexpr (std::same_as<Integer, int>) return json.AsInt();
    return json.AsInt64();
  }
  using Limits = std::numeric_limits<Integer>;
  const double number = json.AsDouble();
  // The top of 64 bits is no double, so the largest double below it stands in.
  constexpr bool kIsExact = Limits::digits <= std::numeric_limits<double>::digits;
  const double top = static_cast<double>(Limits::max());
  const double nearest = std::clamp(std::round(number), static_cast<double>(Limits::min()),
                                    kIsExact ? top : std::nextafter(top, 0.0));
  const auto integer = static_cast<Integer>(nearest);
  if (nearest != number)
    mending->Tell("is not an integer of its range, and takes " + std::to_string(integer));
  return integer;
}

/// A number's text for the log.
template <Number T>
std::string Shown(T value) {
  std::string shown;
  if constexpr (std::is_enum_v<T>) {
    WriteJson(shown, static_cast<int>(value));
  } else {
    WriteJson(shown, value);
  }
  return shown;
}

/// Brings a number, or each number of a list, within its range.
template <class T>
void Hold(T& value, Range range, Mending& mending) {
  if constexpr (Number<T>) {
    using Stored = std::conditional_t<std::is_enum_v<T>, int, T>;
    const double number = static_cast<double>(static_cast<Stored>(value));
    if (!(number < range.least) && !(number > range.most)) return;
    const T held = static_cast<T>(static_cast<Stored>(std::clamp(number, range.least, range.most)));
    mending.Tell("is " + Shown(value) + ", out of its range, and takes " + Shown(held));
    value = held;
  } else if constexpr (NumberList<T>) {
    for (std::size_t i = 0; i < value.size(); ++i) {
      const Below below(&mending, '[' + std::to_string(i) + ']');
      Hold(value[i], range, mending);
    }
  }
}

/// Fails to compile where a record that a save may hold, or one below it, has a number without a range.
template <class T>
constexpr void RequireRanges() {
  if constexpr (Shared<T>) {
    RequireRanges<typename T::element_type>();
  } else if constexpr (Optional<T>) {
    RequireRanges<typename T::value_type>();
  } else if constexpr (Record<T>) {
    [[maybe_unused]] const auto walk = [](T& record) {
      ForEachRangedField(record,
                         []<class Member>(std::string_view, Member&, Range) { RequireRanges<Member>(); });
    };
  } else if constexpr (!Number<T> && !std::same_as<T, std::string> && requires { typename T::value_type; }) {
    RequireRanges<typename T::value_type>();
  }
}

/// A lenient read holds each number within the range that the record gives it.
template <Record T>
void ReadRecord(const JsonValue& json, T& record, Mending* mending) {
  if (json.IsNull()) return;
  if (mending) {
    std::vector<std::string_view> known;
    ForEachField(record, [&](std::string_view key, auto&) { known.push_back(key); });
    for (const std::string& key : json.Keys()) {
      if (std::ranges::find(known, key) != known.end()) continue;
      const Below below(mending, key);
      mending->Tell("is no key of its record, and is left out");
    }
  }
  const auto readField = [&](std::string_view key, auto& member, Range range) {
    const auto found = json.Member(key);
    const Below below(mending, key);
    try {
      if (found && !found->IsNull()) Read(*found, member, mending);
      if (found && mending) Hold(member, range, *mending);
    } catch (const DataError& error) {
      if (!mending || mending->refusesWrongKinds) throw error.Under(key);
      mending->Tell(std::string(error.what()) + ", and keeps its default");
    }
  };
  if constexpr (Ranged<T>) {
    ForEachRangedField(record, readField);
  } else {
    ForEachField(record, [&](std::string_view key, auto& member) { readField(key, member, kWholeType); });
  }
}

/// A list of fixed size keeps its own values past the end of a shorter JSON list. A lenient read keeps them
/// for entries that do not fit too; a growing list leaves such a record out, holds none at the place of a
/// shared one, which its owner may know by its place, and takes the value that it held at that place, or the
/// type's default, for anything else.
template <class List>
void ReadList(const JsonValue& json, List& list, Mending* mending) {
  using Entry = typename List::value_type;
  std::size_t length = json.Length();
  if (mending && length > kMostLenientEntries) {
    mending->Tell(fmt::format("holds {} entries, and keeps the first {}", length, kMostKeptEntries));
    length = kMostKeptEntries;
  }
  List read{};
  if constexpr (!Growing<List>) read = list;
  for (std::size_t i = 0; i < length && (Growing<List> || i < list.size()); ++i) {
    const Below below(mending, '[' + std::to_string(i) + ']');
    try {
      Entry entry{};
      Read(json.Entry(i), entry, mending);
      if constexpr (Growing<List>) {
        read.push_back(std::move(entry));
      } else {
        read[i] = std::move(entry);
      }
    } catch (const DataError& error) {
      if (!mending || mending->refusesWrongKinds) throw error.At(i);
      if constexpr (Growing<List> && Shared<Entry>) {
        read.emplace_back();
        mending->Tell(std::string(error.what()) + ", and is left empty");
        continue;
      } else if constexpr (Growing<List>) {
        if constexpr (Composite<Entry>) {
          mending->Tell(std::string(error.what()) + ", and is left out");
          continue;
        }
        read.push_back(i < list.size() ? Entry(list[i]) : Entry{});
      }
      mending->Tell(std::string(error.what()) + ", and keeps its default");
    }
  }
  list = std::move(read);
}

template <class T>
void Read(const JsonValue& json, T& value, Mending* mending) {
  if constexpr (std::same_as<T, bool>) {
    if (mending && json.IsNumber()) {
      value = json.AsDouble() != 0;
      mending->Tell(value ? "is a number, and takes true" : "is a number, and takes false");
    } else {
      value = json.AsBool();
    }
  } else if constexpr (std::same_as<T, int> || std::is_enum_v<T>) {
    value = static_cast<T>(ReadInteger<int>(json, mending));
  } else if constexpr (std::same_as<T, std::int64_t>) {
    value = ReadInteger<std::int64_t>(json, mending);
  } else if constexpr (std::same_as<T, float>) {
    try {
      value = json.AsFloat();
    } catch (const DataError&) {
      if (!mending || !json.IsNumber()) throw;
      value = std::copysign(std::numeric_limits<float>::max(), json.AsDouble());
      mending->Tell("is too large, and takes the largest number");
    }
  } else if constexpr (std::same_as<T, double>) {
    value = json.AsDouble();
  } else if constexpr (std::same_as<T, std::string>) {
    if (mending && json.AsText().size() > kMostLenientTextBytes)
      throw DataError("", fmt::format("is longer than {} bytes", kMostLenientTextBytes));
    value = json.AsText();
  } else if constexpr (Parsed<T>) {
    value = T::Parse(json.AsText());
  } else if constexpr (Shared<T>) {
    if (!value) value = std::make_shared<typename T::element_type>();
    Read(json, *value, mending);
  } else if constexpr (Optional<T>) {
    Read(json, value.emplace(), mending);
  } else if constexpr (Record<T>) {
    ReadRecord(json, value, mending);
  } else {
    ReadList(json, value, mending);
  }
}

template <class T>
void Write(std::string& out, const T& value) {
  if constexpr (std::is_arithmetic_v<T> || std::same_as<T, std::string>) {
    WriteJson(out, value);
  } else if constexpr (std::is_enum_v<T>) {
    WriteJson(out, static_cast<int>(value));
  } else if constexpr (Shared<T> || Optional<T>) {
    if (value) return Write(out, *value);
    out += "null";
  } else if constexpr (Record<T>) {
    char lead = '{';
    ForEachField(value, [&](std::string_view key, const auto& member) {
      out.append({lead, '"'}).append(key).append("\":");
      Write(out, member);
      lead = ',';
    });
    out += '}';
  } else {
    out += '[';
    for (const typename T::value_type& entry : value) {
      if (out.back() != '[') out += ',';
      Write(out, entry);
    }
    out += ']';
  }
}

/// A growing list within a record, with the bytes that each of its entries takes in JSON, its comma included.
struct ListWithin {
  std::string field;
  std::vector<std::size_t> entryBytes;
  std::function<void(std::size_t length)> shorten;
};

/// Adds each growing list within the value, nested ones too, to `lists`.
template <class T>
void FindLists(T& value, Mending& at, std::vector<ListWithin>& lists) {
  if constexpr (Shared<T> || Optional<T>) {
    if (value) FindLists(*value, at, lists);
  } else if constexpr (Record<T>) {
    ForEachField(value, [&](std::string_view key, auto& member) {
      const Below below(&at, key);
      FindLists(member, at, lists);
    });
  } else if constexpr (!Number<T> && !std::same_as<T, bool> && !std::same_as<T, std::string> && !Parsed<T>) {
    using Entry = typename T::value_type;
    if constexpr (Growing<T>) {
      ListWithin& list = lists.emplace_back(ListWithin{
          at.field, {}, [&value](std::size_t length) { value.erase(value.begin() + length, value.end()); }});
      for (const Entry& entry : value) {
        std::string written;
        Write(written, entry);
        list.entryBytes.push_back(written.size() + 1);
      }
    }
    if constexpr (!Number<Entry> && !std::same_as<Entry, bool> && !std::same_as<Entry, std::string>) {
      for (std::size_t i = 0; i < value.size(); ++i) {
        const Below below(&at, '[' + std::to_string(i) + ']');
        FindLists(value[i], at, lists);
      }
    }
  }
}

}  // namespace record_json

/// Reads a record that lists its `QUARNIX_FIELDS`. A key that is missing or null leaves its member as it is,
/// and an unknown key is ignored. Anything else that does not fit throws a `DataError` that names the field.
template <record_json::Record T>
void ReadJson(const JsonValue& json, T& record) {
  if (json.IsNull()) throw DataError("", "is not a record");
  record_json::Read(json, record, nullptr);
}

/// Reads as ReadJson does, but a value that does not fit takes the nearest sound one, and `tell` hears of
/// each: one of the wrong kind, or a text longer than the game writes, keeps its default, a number takes the
/// nearest integer or float within its type's range and then the nearest within the range that its record
/// gives it, and a list longer than the game writes keeps its first entries. A list of shared records may
/// hold none where an entry did not fit. An unknown key is left out, and `tell` hears of it too, as of each
/// mend that JsonValue::ParseLeniently makes. Only a text that is no JSON record throws a `DataError`, and,
/// when the read `refusesWrongKinds`, a value of the wrong kind.
template <record_json::Record T>
void ReadJsonLeniently(std::string_view text, T& record,
                       std::function<void(std::string_view field, std::string_view mend)> tell,
                       bool refusesWrongKinds = false) {
  record_json::RequireRanges<T>();
  const JsonValue json = JsonValue::ParseLeniently(text, [&](std::string_view mend) { tell("text", mend); });
  if (!json.IsRecord()) throw DataError("", "is not a record");
  record_json::Mending mending{std::move(tell), {}, refusesWrongKinds};
  record_json::Read(json, record, &mending);
}

/// Shortens the list that takes the most bytes, keeping its first entries, so that the record's JSON takes at
/// most `mostBytes`, and `tell` hears of it. The mends of a lenient read may write far more than they read,
/// as an entry of the bag that was read as `{}` comes to be written whole. Whether a list was shortened;
/// until none is, the record may still be too large, since one list may not free enough.
template <record_json::Record T>
bool ShortenToFit(T& record, std::size_t mostBytes,
                  const std::function<void(std::string_view field, std::string_view mend)>& tell) {
  std::string json = ToJson(record);
  if (json.size() <= mostBytes) return false;
  record_json::Mending at{tell, {}};
  std::vector<record_json::ListWithin> lists;
  record_json::FindLists(record, at, lists);
  const auto bytesOf = [](const record_json::ListWithin& list) {
    return std::accumulate(list.entryBytes.begin(), list.entryBytes.end(), std::size_t{0});
  };
  const auto largest = std::ranges::max_element(lists, {}, bytesOf);
  if (largest == lists.end() || largest->entryBytes.empty()) return false;
  std::size_t kept = largest->entryBytes.size(), freed = 0;
  while (kept > 0 && freed < json.size() - mostBytes) freed += largest->entryBytes[--kept];
  largest->shorten(kept);
  at.field = largest->field;
  at.Tell(fmt::format("holds {} entries, more than the file can, and keeps the first {}",
                      largest->entryBytes.size(), kept));
  return true;
}

template <record_json::Record T>
void ReadJson(std::string_view text, T& record) {
  ReadJson(JsonValue::Parse(text), record);
}

template <record_json::Record T>
T FromJson(std::string_view text) {
  T record{};
  ReadJson(text, record);
  return record;
}

/// Compact JSON, in ASCII, with the keys in the order of the record's list.
template <record_json::Record T>
std::string ToJson(const T& record) {
  std::string out;
  record_json::Write(out, record);
  return out;
}

}  // namespace quarnix
