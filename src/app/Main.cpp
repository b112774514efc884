#include <CLI/CLI.hpp>
#include <cstdlib>
#include <random>

#include "engine/scene/Application.h"
#include "host/Desktop.h"
#include "scenes/GameScenes.h"

namespace {

constexpr char kProgram[] = "quarnix", kTitle[] = "Quarnix";

}  // namespace

int main(int argc, char** argv) try {
  using namespace quarnix;

  Desktop::Options options{.title = kTitle, .icon = "art/brand/app_icon.svg"};
  CLI::App commandLine("Quarnix: survive the horde on strange planets.", kProgram);
  commandLine.set_version_flag("--version", "Quarnix " QUARNIX_VERSION);
  commandLine
      .add_option("--data-dir", options.dataFolder, "Keep the save here instead of in the user's data folder")
      ->type_name("DIR");
  commandLine
      .add_option("--settings", options.settingsFile, "A JSON file whose values replace the shipped settings")
      ->type_name("FILE");
  try {
    commandLine.parse(argc, argv);
  } catch (const CLI::Success& helpOrVersion) {
    return commandLine.exit(helpOrVersion);
  }

  Desktop desktop(options);
  Application application(desktop.GetPorts(), std::random_device()(), GameScenes());
  desktop.Run(application);
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  // Every reason not to start or go on comes here: a second copy, a data folder that cannot be written, a
  // save that cannot be read, a missing asset, a broken invariant.
  quarnix::Desktop::Refuse(kProgram, kTitle, error.what());
  return EXIT_FAILURE;
}
