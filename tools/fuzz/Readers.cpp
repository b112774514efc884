/*
 * Describes each way into the game as a Reader made of functions without state, which the fuzzer
 * calls through plain pointers. The read function runs the parsing alone and returns what was
 * understood as text, by which inputs that mean the same can be told. The launch function puts the
 * same input where a running game meets it, in a file or in a reply from a host, and starts the
 * game. The two must prepare the input alike, or the game would be launched with something other
 * than what was accepted.
 */
#include "fuzz/Readers.h"

#include <fmt/ranges.h>

#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>

#include "core/Utils.h"
#include "data/config/Tables.h"
#include "data/json/RecordJson.h"
#include "data/save/AdsCampaign.h"
#include "data/save/AdsData.h"
#include "data/save/FramedText.h"
#include "data/save/GameData.h"
#include "data/save/SaveCodec.h"
#include "data/save/SaveFile.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/TextResources.h"
#include "playtest/Playtest.h"
#include "services/back_end/BackEndMessages.h"
#include "services/back_end/GorvAPIController.h"

namespace quarnix {
namespace {

using Samples = std::vector<std::string>;

constexpr char kHost[] = "https://fuzz.invalid";
constexpr char kCampaigns[] = R"({"code":0,"result":[{"id":"a","pknId":"b","targetUrl":"https://c","time":1,
    "arrImages":[{"type":"1","url":"https://d","name":"icon.png"},{"type":"4","url":"https://e","name":"f.png"}]}]})";
constexpr char kGift[] = R"({"code":0,"result":{"gift":{"id":"a","price":1.5,"lifeTime":2,"rubyAmount":3},
    "giftType":1,"message":"b"}})";

std::string FileOf(Playtest& game, std::string_view name) { return game.Data().Read(name).value(); }

void Serve(Playtest& game, std::string_view body) {
  // The reply is built once and held by the server, so the body need not outlive this call.
  // Whatever the address, each request gets the same answer.
  game.http.server = [reply = FakeHttpClient::Ok(std::string(body))](const HttpRequest&) { return reply; };
}

/// Long enough for every service to have asked its host.
void LaunchAndListen(Playtest& game) {
  constexpr double kSeconds = 5;
  game.LaunchIntoMain();
  game.Wait(kSeconds);
}

std::string Scrambled(const Playtest& game, std::string_view text) {
  return Utils::XOROperator(text, game.settings.saveKey);
}

constexpr Reader kSave{
    "save", [](Playtest& played) { return Samples{played.SaveJson()}; },
    [](Playtest& game, std::string_view input) {
      const auto read = [&game](std::string_view json) {
        // A new game for each reading, so that nothing left by the first can hide a loss in the
        // second.
        const auto save = NewGameData(TextResources(game.assets), game.clock.LocalNow());
        const bool isMended = ReadSave(json, *save);
        return std::pair(isMended, SaveToJson(*save));
      };
      // XOR with the same key undoes itself: the inner call gives the form that launch writes to
      // the file, and the outer one turns it back. Mending is allowed in this first reading, so
      // only the text is taken.
      const std::string written = read(Scrambled(game, Scrambled(game, input))).second;
      // What was read is written within the size that is read, and read again as it is.
      if (written.size() > SaveFile::kMostBytes || read(written) != std::pair(false, written))
        Fatal("The save of {} bytes is read otherwise once written", written.size());
      return written;
    },
    [](Playtest& game, std::string_view input) {
      game.Data().Replace(SaveFile::kName, Scrambled(game, input));
      // The length decides the flag, so both values get tried and yet the same input always
      // launches the same way: 120 bytes give 0 and 121 give 1.
      game.SetPreference("GameStateDataSaved", int(input.size() % 2));
      game.Launch();
    }};

constexpr Reader kPreferences{"preferences",
                              [](Playtest& played) { return Samples{played.PreferencesJson()}; },
                              [](Playtest&, std::string_view input) {
                                // A folder of its own keeps the files of the bench game, which
                                // serves one input after another, out of the result.
                                MemoryDataFolder folder;
                                folder.Replace(DataFolder::kPreferencesFile, input);
                                return Preferences(folder).ToJson();
                              },
                              [](Playtest& game, std::string_view input) {
                                game.Data().Replace(DataFolder::kPreferencesFile, input);
                                game.Launch();
                              }};

/// Bare JSON gets a sound frame, so that both the frame and what it holds are tried.
std::string Framed(std::string_view input) {
  return input.starts_with('{') ? FrameText(input) : std::string(input);
}

// Frames the input just as LaunchWithAdFile does, so that both work on the same bytes.
template <class Record>
std::string ReadAdFile(Playtest&, std::string_view input) {
  return ToJson(FromJson<Record>(UnframeText(Framed(input))));
}

template <class Record>
void LaunchWithAdFile(Playtest& game, std::string_view input) {
  game.Data().Replace(Record::kFileName, Framed(input));
  game.settings.campaignHost = kHost;
  LaunchAndListen(game);
}

constexpr Reader kAdCounters{"ad-counters",
                             [](Playtest& played) {
                               const std::string file = FileOf(played, AdsDataCollection::kFileName);
                               // The file as it is lets the frame be mutated. The bare text lets
                               // the values be mutated, and Framed then wraps them anew.
                               return Samples{file, UnframeText(file)};
                             },
                             ReadAdFile<AdsDataCollection>, LaunchWithAdFile<AdsDataCollection>};

constexpr Reader kAdCampaigns{"ad-campaigns",
                              [](Playtest&) {
                                return Samples{kCampaigns, FrameText(kCampaigns)};
                              },
                              ReadAdFile<AdsCampaignCollection>, LaunchWithAdFile<AdsCampaignCollection>};

/// The service sends each table as a text. The input holds them as JSON, which is easier to mutate.
void ServeTables(Playtest& game, std::string_view input) {
  game.settings.remoteConfigUrl = kHost;
  auto reply = nlohmann::json::parse(input, nullptr, false);
  // What is no object goes out untouched, so the game also meets replies that are broken as a
  // whole.
  if (!reply.is_object()) return Serve(game, input);
  for (nlohmann::json& table : reply) {
    // A table {"b":1} under the name a is sent as {"a":"{\"b\":1}"}. Members that are not objects
    // stay as they are, so a table of the wrong type is tried too.
    if (table.is_object()) table = table.dump();
  }
  Serve(game, reply.dump());
}

constexpr Reader kRemoteTables{
    "remote-tables",
    [](Playtest& played) {
      Samples samples;
      for (const std::string_view name : Tables::kRemoteNames)
        samples.push_back(fmt::format(R"({{"{}":{}}})", name, TextResources(played.assets).Load(name)));
      return samples;
    },
    [](Playtest& game, std::string_view input) {
      ServeTables(game, input);
      RemoteConfig& service = game.remoteConfig;
      // The order matters: the request has to be made before the client is polled for its reply,
      // and the reply taken up before it is activated and can be asked for by name. The list of
      // requests is emptied because the same game serves the next input.
      service.CheckDependencies();
      service.Fetch();
      game.http.Poll();
      game.http.requests.clear();
      service.PollFetch();
      service.Activate();
      std::string accepted;
      for (const std::string_view name : Tables::kRemoteNames) {
        const std::string table = service.GetString(name);
        // Each table goes into a Tables of its own, so one cannot affect how the next is taken.
        if (!table.empty()) Tables().Replace(name, table);
        accepted += table;
      }
      return accepted;
    },
    [](Playtest& game, std::string_view input) {
      ServeTables(game, input);
      LaunchAndListen(game);
    }};

// Replies carry no frame, so the input is parsed as it stands.
template <class Record>
std::string ReadReply(Playtest&, std::string_view input) {
  return ToJson(FromJson<Record>(input));
}

constexpr Reader kCampaignHost{"campaign-host", [](Playtest&) { return Samples{kCampaigns}; },
                               ReadReply<AdsCampaignCollection>,
                               [](Playtest& game, std::string_view input) {
                                 game.settings.campaignHost = kHost;
                                 Serve(game, input);
                                 LaunchAndListen(game);
                               }};

constexpr Reader kBackEnd{"back-end", [](Playtest&) { return Samples{kGift}; }, ReadReply<GiftCodeResult>,
                          [](Playtest& game, std::string_view input) {
                            game.settings.backEndHost = kHost;
                            Serve(game, input);
                            game.LaunchIntoMain();
                            // Any code will do, since the server answers all requests alike. The
                            // frames after it let the game take up the reply.
                            GorvAPIController::Find()->RedeemGiftCode("code", nullptr, nullptr);
                            game.Frames(2);
                          }};

/// No reader of the game's: the fuzz script's own test gives it to show that the input of each kind of
/// failure is kept. Each input that is not empty fails as `QUARNIX_TRIP` says: `undefined` with a signed
/// overflow, `address` with a read past the end of a copy of the bytes, and anything else with a fatal error.
constexpr Reader kTripwire{"tripwire", [](Playtest&) { return Samples{"trip"}; },
                           [](Playtest&, std::string_view input) -> std::string {
                             // A plain runtime_error counts as a refusal, which the fuzzer passes
                             // over. The failures below must not take that form.
                             if (input.empty()) throw std::runtime_error("nothing to trip on");
                             const char* trip = std::getenv("QUARNIX_TRIP");
                             const std::string_view kind = trip ? trip : "";
                             if (kind == "undefined") {
                               // Volatile keeps the compiler from working out or dropping the sum.
                               // As the input is not empty, at least 1 is added to the largest
                               // int.
                               volatile int most = std::numeric_limits<int>::max();
                               return std::to_string(most + int(input.size()));
                             }
                             if (kind == "address") {
                               const std::vector<char> bytes(input.begin(), input.end());
                               // The copy is on the heap, where the address sanitizer watches the
                               // bytes around each block. The volatile read cannot be optimized
                               // away.
                               const volatile char* past = bytes.data() + bytes.size();
                               return std::string(1, *past);
                             }
                             Fatal("tripped on {} bytes", input.size());
                           },
                           [](Playtest&, std::string_view) {}};

// A reader can be chosen only if it is listed here. The order is that of the list in FindReader's
// message.
constexpr const Reader* kReaders[] = {&kSave,         &kPreferences,  &kAdCounters, &kAdCampaigns,
                                      &kRemoteTables, &kCampaignHost, &kBackEnd,    &kTripwire};

}  // namespace

const Reader& FindReader(std::string_view name) {
  std::vector<std::string_view> names;
  for (const Reader* reader : kReaders) {
    if (reader->name == name) return *reader;
    names.push_back(reader->name);
  }
  // Also reached with an empty name, which is what a missing option turns into.
  Fatal("--reader= takes one of {}", names);
}

}  // namespace quarnix
