/*
 * Runs a playtest script one line at a time. RunScript passes over blank lines and comments, and
 * Take looks the first word up in kSteps and calls that step, which takes its further words from
 * the Arguments in the Line. Small helpers turn words into numbers, moods or JSON. Words that a
 * step leaves unread are an error, and a std::exception from a step ends the script with the line
 * that caused it.
 */
#include "playtest/Script.h"

#include <fmt/format.h>

#include <istream>
#include <nlohmann/json.hpp>
#include <ostream>

#include "engine/Log.h"
#include "host/services/AnalyticsFile.h"
#include "playtest/Arguments.h"
#include "playtest/Playtest.h"
#include "playtest/autoplay/Autoplayer.h"

namespace quarnix {
namespace {

std::string ToJson(const std::vector<std::string>& texts) {
  // Gives one line of JSON and leaves other alphabets unescaped. Bytes that are not valid UTF-8
  // become replacement characters, where the default handler would throw.
  return nlohmann::json(texts).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string Describe(Playtest& game, std::string_view subject) {
  if (subject == "save") return game.SaveJson();
  if (subject == "prefs") return game.PreferencesJson();
  if (subject == "texts") return ToJson(Screen::Texts());
  if (subject == "buttons") return ToJson(Screen::Buttons());
  if (subject != "events") Fatal("print takes save, prefs, texts, buttons or events");
  std::vector<std::string> events;
  // Each event is already JSON text, so the array is put together by hand; with no events it is
  // "[]".
  for (const AnalyticsEvent& event : game.analytics.events) events.push_back(ToJson(event));
  return fmt::format("[{}]", fmt::join(events, ","));
}

// Words come off the end, so y is read before x: "drag Map 30 -40" gives {30, -40} and leaves
// "Map" for Rest.
Vec2 LastTwoNumbers(Arguments& arguments) {
  const double y = ParseNumber(arguments.LastWord());
  return {ParseNumber(arguments.LastWord()), y};
}

FakeAdNetwork::Mood ParseMood(std::string_view word) {
  using enum FakeAdNetwork::Mood;
  if (word == "working") return Working;
  if (word == "unavailable") return Unavailable;
  if (word == "failing") return Failing;
  if (word != "late") Fatal("ads takes working, unavailable, failing or late");
  return Late;
}

struct Line {
  Playtest& game;
  Arguments arguments;
  std::ostream& out;
  const ScriptCamera& camera;
};

struct Step {
  std::string_view name;
  void (*take)(Line&);
};

// The steps capture nothing, so they convert to plain function pointers and the table can be
// constexpr.
constexpr Step kSteps[] = {
    {"launch", [](Line& line) { line.game.Launch(); }},
    {"background", [](Line& line) { line.game.Background(); }},
    {"foreground", [](Line& line) { line.game.Foreground(); }},
    {"quit", [](Line& line) { line.game.Quit(); }},
    {"kill", [](Line& line) { line.game.Kill(); }},
    {"clock",
     [](Line& line) {
       line.game.clock.SetLocalNow(ParseClock(line.arguments.Word(), line.game.clock.LocalNow()));
     }},
    {"save", [](Line& line) { line.game.PatchSave(line.arguments.Rest()); }},
    {"table",
     [](Line& line) {
       // Taken in a statement of its own, because C++ does not fix the order in which a call's
       // arguments are evaluated and Rest would swallow the name.
       const std::string_view name = line.arguments.Word();
       line.game.PatchTable(name, line.arguments.Rest());
     }},
    {"pref",
     [](Line& line) {
       // The number comes off first, or Rest would make it part of the key. A dot decides the
       // type: "1" is set as an integer and "1.0" as a float.
       const std::string_view number = line.arguments.LastWord(), key = line.arguments.Rest();
       if (number.find('.') == number.npos) return line.game.SetPreference(key, ParseInteger(number));
       line.game.SetPreference(key, float(ParseNumber(number)));
     }},
    {"wait", [](Line& line) { line.game.Wait(ParseNumber(line.arguments.Word())); }},
    {"frames", [](Line& line) { line.game.Frames(ParseInteger(line.arguments.Word())); }},
    {"wait-for", [](Line& line) { line.game.WaitFor(line.arguments.Rest()); }},
    {"wait-for-hit", [](Line& line) { line.game.WaitForHit(); }},
    {"tap", [](Line& line) { line.game.Tap(line.arguments.Rest()); }},
    {"tap-in-frame", [](Line& line) { line.game.TapInNextFrame({Screen::Locate(line.arguments.Rest())}); }},
    {"double-tap-in-frame",
     [](Line& line) {
       // Located once, so both taps land on the same point in the same frame.
       const Vec2 point = Screen::Locate(line.arguments.Rest());
       line.game.TapInNextFrame({point, point});
     }},
    {"ads", [](Line& line) { line.game.ads.mood = ParseMood(line.arguments.Word()); }},
    {"two-fingers", [](Line& line) { line.game.TapWithTwoFingers(); }},
    {"drag",
     [](Line& line) {
       const Vec2 offset = LastTwoNumbers(line.arguments);
       line.game.Drag(line.arguments.Rest(), offset);
     }},
    {"scroll-to", [](Line& line) { line.game.ScrollTo(line.arguments.Rest()); }},
    {"stick",
     [](Line& line) {
       line.game.HoldStick(LastTwoNumbers(line.arguments));
       line.game.Frame();
     }},
    {"autoplay", [](Line& line) { Autoplayer(line.game).Play(ParseNumber(line.arguments.Word())); }},
    {"type", [](Line& line) { line.game.Type(line.arguments.Rest()); }},
    {"expect", [](Line& line) { line.game.Expect(line.arguments.Rest()); }},
    {"expect-no", [](Line& line) { line.game.ExpectNo(line.arguments.Rest()); }},
    {"expect-save",
     [](Line& line) {
       const std::string_view pointer = line.arguments.Word();
       line.game.ExpectSave(pointer, line.arguments.Rest());
     }},
    {"print", [](Line& line) { line.out << Describe(line.game, line.arguments.Word()) << std::endl; }},
    {"locate",
     [](Line& line) {
       const Vec2 point = Screen::Locate(line.arguments.Rest());
       line.out << fmt::format("[{:.0f},{:.0f}]", point.x, point.y) << std::endl;
     }},
    {"shot",
     [](Line& line) {
       const std::string_view name = line.arguments.Rest();
       line.camera ? line.camera(line.game, name) : line.game.Shot(name);
     }},
};

void Take(Line line) {
  const std::string_view name = line.arguments.Word();
  const auto step = std::ranges::find(kSteps, name, &Step::name);
  if (step == std::end(kSteps)) Fatal("there is no step \"{}\"", name);
  step->take(line);
  // Checked after the step has run, so "launch now" launches the game and then fails on "now".
  if (!line.arguments.IsEmpty()) Fatal("\"{}\" is one argument too many", line.arguments.Rest());
}

}  // namespace

void RunScript(Playtest& playtest, std::istream& script, std::ostream& out, const ScriptCamera& camera) {
  std::string text;
  // Skipped lines count too, so the number in an error is the line's place in the script.
  for (int number = 1; std::getline(script, text); ++number) {
    const Arguments arguments(text);
    // Word takes the word away, so a throwaway Arguments is asked and the one for Take stays
    // whole.
    if (arguments.IsEmpty() || Arguments(text).Word().starts_with('#')) continue;
    try {
      Take({playtest, arguments, out, camera});
    } catch (const std::exception& error) {
      // Circumstances is collected before the throw, so it tells how the failed step left the
      // game.
      Fatal("line {}: {}\n  {}\n{}", number, text, error.what(), playtest.Circumstances());
    }
  }
}

}  // namespace quarnix
