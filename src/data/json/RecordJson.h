#pragma once

#include <array>
#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "data/json/DataError.h"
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

/// Calls `visit(key, member)` for each member that `QUARNIX_FIELDS` lists.
void ForEachField(auto& record, auto visit) {
  record.VisitFields([&](std::string_view keys, auto&... members) {
    const auto nextKey = [&keys] {
      constexpr std::string_view kSeparator = ", ";
      const std::string_view key = keys.substr(0, keys.find(','));
      keys.remove_prefix(std::min(keys.size(), key.size() + kSeparator.size()));
      return key;
    };
    (visit(nextKey(), members), ...);
  });
}

template <class T>
void Read(const JsonValue& json, T& value);

template <Record T>
void ReadRecord(const JsonValue& json, T& record) {
  if (json.IsNull()) return;
  ForEachField(record, [&](std::string_view key, auto& member) {
    const auto found = json.Member(key);
    try {
      if (found && !found->IsNull()) Read(*found, member);
    } catch (const DataError& error) {
      throw error.Under(key);
    }
  });
}

/// A list of fixed size keeps its own values past the end of a shorter JSON list.
template <class List>
void ReadList(const JsonValue& json, List& list) {
  const std::size_t length = json.Length();
  if constexpr (Growing<List>) list.assign(length, {});
  for (std::size_t i = 0; i < length && i < list.size(); ++i) {
    try {
      typename List::value_type entry{};
      Read(json.Entry(i), entry);
      list[i] = std::move(entry);
    } catch (const DataError& error) {
      throw error.At(i);
    }
  }
}

template <class T>
void Read(const JsonValue& json, T& value) {
  if constexpr (std::same_as<T, bool>) {
    value = json.AsBool();
  } else if constexpr (std::same_as<T, int> || std::is_enum_v<T>) {
    value = static_cast<T>(json.AsInt());
  } else if constexpr (std::same_as<T, std::int64_t>) {
    value = json.AsInt64();
  } else if constexpr (std::same_as<T, float>) {
    value = json.AsFloat();
  } else if constexpr (std::same_as<T, double>) {
    value = json.AsDouble();
  } else if constexpr (std::same_as<T, std::string>) {
    value = json.AsText();
  } else if constexpr (Parsed<T>) {
    value = T::Parse(json.AsText());
  } else if constexpr (Shared<T>) {
    if (!value) value = std::make_shared<typename T::element_type>();
    Read(json, *value);
  } else if constexpr (Optional<T>) {
    Read(json, value.emplace());
  } else if constexpr (Record<T>) {
    ReadRecord(json, value);
  } else {
    ReadList(json, value);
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

}  // namespace record_json

/// Reads a record that lists its `QUARNIX_FIELDS`. A key that is missing or null leaves its member as it is,
/// and an unknown key is ignored. Anything else that does not fit throws a `DataError` that names the field.
template <record_json::Record T>
void ReadJson(const JsonValue& json, T& record) {
  if (json.IsNull()) throw DataError("", "is not a record");
  record_json::Read(json, record);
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
