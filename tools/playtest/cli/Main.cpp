/*
 * Turns the command line into one kind of play: each subcommand makes its games from the shared
 * Setup, runs them and prints a report to standard output. The Add functions only register options
 * and callbacks; the work happens inside parse, once the values are in Setup. Failures travel as
 * exceptions up to main, which prints them to standard error and gives a failing exit code.
 * Reports are printed before a command fails on them, so the numbers are there in both cases.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>

#include "engine/Log.h"
#include "playtest/FrameKeeper.h"
#include "playtest/MemoryCheck.h"
#include "playtest/Playtest.h"
#include "playtest/PreferenceWatch.h"
#include "playtest/Script.h"
#include "playtest/autoplay/Autoplayer.h"
#include "playtest/campaign/Campaign.h"
#include "playtest/gallery/Gallery.h"
#include "playtest/monkey/Monkey.h"
#include "playtest/sweep/KillSweep.h"

namespace quarnix {
namespace {

/// The options that every command takes.
struct Setup {
  // Fixed and not drawn at random, so two calls without the option play alike.
  std::uint64_t seed = 1;
  VirtualMachine::Options machine;
  bool quiet = false;

  // Each call builds a new machine from the same options, which lets the sweep and the gallery ask
  // for as many games as they need.
  std::unique_ptr<Playtest> Make() const {
    auto playtest = std::make_unique<Playtest>(seed, machine);
    playtest->log.echo = !quiet;
    return playtest;
  }
};

// The options write straight into the given Setup, so it has to outlive the parsing.
void AddOptions(CLI::App& program, Setup& setup) {
  program.add_option("--seed", setup.seed, "The same seed plays the same game")->capture_default_str();
  program
      .add_option("--data-dir", setup.machine.dataFolder, "Keep the files here instead of starting afresh")
      ->type_name("DIR");
  program
      .add_option("--settings", setup.machine.settingsFile,
                  "A JSON file whose values replace the shipped settings")
      ->type_name("FILE");
  program.add_flag("--quiet", setup.quiet, "Leave the game's log out of standard error");
  program
      .add_option(
          "--slow-frames", setup.machine.slowFrameSeconds,
          "Make every frame last at least so long and paint it, as a machine that cannot keep up does")
      ->check(CLI::Range(0.0, 1.0))
      ->type_name("SECONDS");
  // The two parts arrive as one list: 540x960 comes in as 540 and 960, width first.
  const auto setScreen = [&setup](const std::vector<int>& size) {
    setup.machine.screenWidth = size[0];
    setup.machine.screenHeight = size[1];
  };
  // The count of two is for the parts after the split at the x. Without the ban on extra
  // arguments, the option could also swallow the words that follow it, such as the subcommand.
  program.add_option_function<std::vector<int>>("--screen", setScreen, "In pixels; 1080x1920 unless given")
      ->delimiter('x')
      ->expected(2)
      ->allow_extra_args(false)
      ->check(CLI::Range(16, 8192).description(""))
      ->type_name("WxH");
}

void AddScriptCommand(CLI::App& program, const Setup& setup) {
  CLI::App* command = program.add_subcommand("script", "Take the steps of a script");
  const CLI::Option* file = command->add_option("FILE", "The script, or - for standard input")->required();
  const CLI::Option* keepFrames =
      command
          ->add_option("--keep-frames",
                       "At slow frames, keep a picture of every frame shown here, and check each against the "
                       "same frame drawn whole")
          ->type_name("DIR");
  // The option pointers are captured by value, as the local variables are gone when the callback
  // runs. The options themselves belong to the command.
  command->callback([&setup, file, keepFrames] {
    // Every scenario holds the game to the keys that the preferences keep.
    const auto play = [&setup, keepFrames](std::istream& script) {
      // Declared before its two watchers, which refer to it, so that it is destroyed after them.
      const std::unique_ptr<Playtest> game = setup.Make();
      const PreferenceWatch preferences(*game);
      std::optional<FrameKeeper> frames;
      // Without the option no keeper is made, and the play goes on without keeping or comparing
      // pictures.
      if (*keepFrames) frames.emplace(*game, keepFrames->as<std::string>(), std::cout);
      RunScript(*game, script, std::cout);
      if (frames) {
        // Goes out before the verdict, so a failing play still reports how many frames were kept.
        fmt::print("{}\n", frames->GetReport().ToJson());
        if (frames->GetReport().differing > 0)
          Fatal("{} of {} frames shown differ from the same frames drawn whole",
                frames->GetReport().differing, frames->GetReport().kept);
      }
      // Asked after the last step, so that it covers what the whole script wrote.
      if (const std::set<std::string> strays = preferences.Strays(); !strays.empty())
        Fatal(
            "the game wrote {} into the preferences, which keep only what a player may lose: it goes with "
            "the save",
            fmt::join(strays, ", "));
    };
    const auto name = file->as<std::string>();
    if (name == "-") return play(std::cin);
    std::ifstream script(name);
    // Opening a directory can succeed and only reading it fail, which would pass for an empty
    // script. So it is ruled out by name.
    if (!script || std::filesystem::is_directory(name)) Fatal("cannot read {}", name);
    play(script);
  });
}

void AddKillSweepCommand(CLI::App& program, const Setup& setup) {
  CLI::App* command = program.add_subcommand(
      "kill-sweep", "Kill a script's play at one moment after another, and check each return");
  const CLI::Option* file = command->add_option("FILE", "The script")->required()->check(CLI::ExistingFile);
  command->callback([&setup, file] {
    // Every copy that a kill makes of the play must have files of its own, as a process has its memory: on
    // one disk the copies would write over each other, and over what the play compares them with.
    if (!setup.machine.dataFolder.empty())
      Fatal(
          "kill-sweep keeps the files in memory and cannot take --data-dir: give the script save and pref "
          "steps");
    const auto name = file->as<std::string>();
    std::ifstream stream(name);
    // Read whole, because the sweep takes the text and not a stream. The parentheses around the
    // first argument keep the line from being parsed as a function declaration.
    const std::string script((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    // The sweep gets a way to make games and not a game, so it decides itself when to start one.
    const KillSweepReport report =
        SweepKills([&setup] { return setup.Make(); }, name, script, setup.seed, std::cout);
    fmt::print("{{\"kills\": {}, \"faults\": {}}}\n", report.kills, report.faults);
    // Pushes the report out before a fault raises the error.
    std::cout.flush();
    if (report.faults > 0) Fatal("{} faults in {} kills", report.faults, report.kills);
  });
}

void AddMonkeyCommand(CLI::App& program, const Setup& setup) {
  CLI::App* command = program.add_subcommand("monkey", "Abuse the game at random until something breaks");
  const CLI::Option* minutes =
      command->add_option("--minutes", "Of the game's own time")->required()->check(CLI::PositiveNumber);
  command->callback([&setup, minutes] {
    // The same seed drives the game and the monkey, so the seed printed with a fault is enough,
    // with the same options, to play it again. The game is a temporary that lives until the call
    // returns.
    const MonkeyReport report = LetMonkeyPlay(*setup.Make(), setup.seed, minutes->as<double>());
    fmt::print("{}\n", report.ToJson());
    if (report.fault) Fatal("seed {}: {}", report.seed, *report.fault);
  });
}

void AddMemoryCommand(CLI::App& program, const Setup& setup) {
  CLI::App* command =
      program.add_subcommand("memory", "Start and leave one run after another, and weigh the heap");
  // At least ten loads, since growth from load to load cannot be told from a few.
  const CLI::Option* loads = command->add_option("--loads", "How often to load the main scene")
                                 ->required()
                                 ->check(CLI::Range(10, 100'000));
  command->callback([&setup, loads] {
    const MemoryReport report = MeasureMemory(*setup.Make(), loads->as<int>());
    fmt::print("{}\n", report.ToJson());
    // A heap that grows fails the command, so a calling script can go by the exit code.
    if (!report.IsFlat()) Fatal("the heap grows with every load");
  });
}

void AddChapterCommand(CLI::App& program, const Setup& setup) {
  CLI::App* command = program.add_subcommand("chapter", "Let the autoplayer play a chapter");
  const CLI::Option* chapter =
      command->add_option("N", "The chapter")->required()->check(CLI::PositiveNumber);
  const CLI::Option* idle = command->add_flag("--idle")->description("Stand still and only pick cards");
  command->callback([&setup, chapter, idle] {
    const auto game = setup.Make();
    EnterChapter(*game, chapter->as<int>());
    // The flag is read as a count: none given is 0, and the autoplayer then moves as usual.
    fmt::print("{}\n", Autoplayer(*game, idle->count() > 0).PlayToTheEnd().ToJson());
  });
}

void AddCampaignCommand(CLI::App& program, const Setup& setup) {
  // The lines for the runs go out as they finish, so a long campaign can be followed while it
  // plays.
  program.add_subcommand("campaign", "Play from a new save through the last chapter, as days pass")
      ->callback([&setup] { PlayCampaign(*setup.Make(), std::cout); });
}

void AddGalleryCommand(CLI::App& program, const Setup& setup) {
  CLI::App* command = program.add_subcommand("gallery", "Picture every screen, popup, arena, skill and boss");
  const CLI::Option* folder = command->add_option("DIR", "Where the pictures go")->required();
  // Takes any number of names, even none. An empty list makes the gallery take all its tours.
  const CLI::Option* tours =
      command->add_option("TOUR", "Take only these tours")->expected(0, -1)->allow_extra_args();
  command->callback([&setup, folder, tours] {
    const int faults = TakeGallery([&setup] { return setup.Make(); }, folder->as<std::string>(),
                                   tours->results(), std::cout);
    // The pictures are all taken before the command fails, so one call shows each faulty label.
    if (faults > 0) Fatal("the pictures show {} label faults", faults);
  });
}

}  // namespace
}  // namespace quarnix

// The try covers the whole body, so setting up the options is guarded as well as the play.
int main(int argc, char** argv) try {
  using namespace quarnix;

  Setup setup;
  CLI::App program("Plays Quarnix without a window, on a virtual clock.", "quarnix-playtest");
  // The fallthrough hands options that a subcommand does not know to the program, so --seed may
  // also stand after the command's name. Subcommands inherit the setting when they are added, so
  // it has to come first.
  program.require_subcommand(1)->fallthrough();
  AddOptions(program, setup);
  AddScriptCommand(program, setup);
  AddMemoryCommand(program, setup);
  AddMonkeyCommand(program, setup);
  AddKillSweepCommand(program, setup);
  AddChapterCommand(program, setup);
  AddCampaignCommand(program, setup);
  AddGalleryCommand(program, setup);
  try {
    // Also runs the callback of the chosen subcommand, so everything a command does happens within
    // this call.
    program.parse(argc, argv);
  } catch (const CLI::Success& help) {
    // A request for help arrives as an exception too, but counts as success: exit prints the text
    // and returns 0. Wrong arguments are not caught here and go on to the handler below.
    return program.exit(help);
  }
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  fmt::print(stderr, "quarnix-playtest: {}\n", error.what());
  return EXIT_FAILURE;
}
