/*
 * Parses the text, alters a few values in place and writes the document out again, so the result
 * is well formed whatever was drawn. PickValue decides where and Change decides what, by the type
 * that it finds there. The root is never handed to Change, so it keeps its members and can be
 * picked from again after each change.
 */
#include "fuzz/JsonMutation.h"

#include <climits>
#include <nlohmann/json.hpp>

#include "engine/math/Random.h"

namespace quarnix {
namespace {

using Json = nlohmann::json;

constexpr int kMostChanges = 24;
constexpr int kIntegers[] = {0,   1,   -1,   2,     3,       5,       12,      22,
                             100, 366, 1000, -1000, 100'000, 1 << 30, INT_MAX, INT_MIN};
constexpr double kReals[] = {0, 1e-30, -0.5, 0.5, 1e9, 1e12, -1e12, 3e38, -3e38, 1e300, -1e300};
constexpr const char* kTexts[] = {"",   "0",    "-1",       "1 2",    "2147483647 2147483647",
                                  "1_", "../x", "data.dat", "<color="};

/// Any value but the whole. Going down by chance gives a lone field the same odds as a long list.
Json& PickValue(Json& parent, Random& random) {
  // The parent must not be empty. MutateJson checks this for the root, and the recursion for the
  // rest.
  Json& child = *std::next(parent.begin(), random.Range(0, int(parent.size())));
  return child.is_structured() && !child.empty() && random.Chance(0.9f) ? PickValue(child, random) : child;
}

// An object that is picked either becomes null or stays as it is.
void Change(Json& value, Random& random) {
  if (random.Chance(0.02f)) {
    value = nullptr;
  } else if (value.is_boolean()) {
    value = !value.get<bool>();
  } else if (value.is_number()) {
    const bool isReal = random.Chance(value.is_number_float() ? 0.9f : 0.03f);
    value = isReal ? Json(random.Pick(kReals)) : Json(random.Pick(kIntegers));
  } else if (value.is_string()) {
    value = random.Pick(kTexts);
  } else if (value.is_array() && !value.empty()) {
    const int place = random.Range(0, int(value.size()));
    random.Chance(0.5f) ? value.erase(place) : value.push_back(Json(value[place]));
  } else if (value.is_array()) {
    value.push_back(random.Pick(kIntegers));
  }
}

}  // namespace

std::optional<std::string> MutateJson(std::string_view text, Random& random) {
  Json document = Json::parse(text, nullptr, false);
  if (!document.is_structured() || document.empty()) return std::nullopt;
  // The limit is itself drawn, which favours few changes: a limit of 5 gives from 1 to 5.
  for (int changes = random.Range(1, random.Range(1, kMostChanges) + 1); changes > 0; --changes)
    Change(PickValue(document, random), random);
  return document.dump();
}

}  // namespace quarnix
