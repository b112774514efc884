// quarnix-fuzz --reader=NAME [libFuzzer's options]. A reader may refuse any input, but the game must reach
// its home screen with whatever a reader accepts.
#include <cstring>
#include <unordered_set>

#include "engine/Log.h"
#include "engine/math/Random.h"
#include "fuzz/JsonMutation.h"
#include "fuzz/Readers.h"
#include "playtest/Playtest.h"
#include "playtest/monkey/Monkey.h"
#include "playtest/monkey/WayOut.h"

namespace quarnix {
namespace {

class Fuzzer {
 public:
  explicit Fuzzer(const Reader& reader) : reader_(reader) {
    constexpr double kMinutes = 0.5;
    for (const std::uint64_t seed : {1, 2}) {
      Playtest played;
      if (const auto fault = LetMonkeyPlay(played, seed, kMinutes).fault) Fatal("{}", *fault);
      std::ranges::move(reader.samples(played), std::back_inserter(samples_));
      files_ = played.memory.files;
    }
  }

  ~Fuzzer() {
    fmt::print(stderr, "{}: {} accepted inputs reached the home screen\n", reader_.name, tried_.size());
  }

  void Try(std::string_view input) {
    std::size_t meaning = 0;
    try {
      meaning = std::hash<std::string>()(reader_.read(bench_, input));
    } catch (const FatalError&) {
      throw;
    } catch (const std::runtime_error&) {
      return;
    }
    if (tried_.insert(meaning).second) GoHome(input, meaning);
  }

  /// Nothing leaves the change to libFuzzer.
  std::optional<std::string> Mutate(std::string_view input, Random random) const {
    if (input.size() <= 1 || random.Chance(0.02f))
      input = random.Pick(samples_);
    else if (random.Chance(0.9f))
      return std::nullopt;
    return MutateJson(input, random).value_or(std::string(input));
  }

 private:
  void GoHome(std::string_view input, std::uint64_t seed) {
    constexpr double kStaySeconds = 1.5;
    Playtest game;
    game.memory.files = files_;
    Random random(seed);
    try {
      reader_.launch(game, input);
      FindWayOut(game, random, IsAtHome);
      game.Wait(kStaySeconds);
      FindWayOut(game, random, IsAtHome);
    } catch (const std::exception& error) {
      Fatal("{}\n{}", error.what(), game.Circumstances());
    }
  }

  const Reader& reader_;
  std::vector<std::string> samples_;
  /// Those of a player far into the game, among which the input takes its place.
  FilesByName files_;
  /// Never launched: the readers borrow its ports.
  Playtest bench_;
  std::unordered_set<std::size_t> tried_;
};

/// libFuzzer's entry points carry no context.
std::optional<Fuzzer> fuzzer;

std::string_view TextOf(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace

extern "C" {

/// The undefined-behaviour sanitizer ends the run on its own, where libFuzzer does not hear of it and keeps
/// no input. An abort is a deadly signal to libFuzzer, which then keeps the input that it was trying.
const char* __ubsan_default_options() { return "abort_on_error=1:print_stacktrace=1"; }

std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t capacity);

int LLVMFuzzerInitialize(int* argc, char*** argv) {
  constexpr std::string_view kOption = "--reader=";
  const std::string_view first = *argc > 1 ? (*argv)[1] : "";
  fuzzer.emplace(FindReader(first.starts_with(kOption) ? first.substr(kOption.size()) : ""));
  return 0;
}

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzer->Try(TextOf(data, size));
  return 0;
}

std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t capacity,
                                    unsigned seed) {
  const std::optional<std::string> text = fuzzer->Mutate(TextOf(data, size), Random(seed));
  if (!text || text->size() > capacity) return LLVMFuzzerMutate(data, size, capacity);
  std::memcpy(data, text->data(), text->size());
  return text->size();
}

}  // extern "C"

}  // namespace quarnix
