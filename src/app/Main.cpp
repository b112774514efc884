#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <random>

#include "engine/scene/Application.h"
#include "host/Desktop.h"
#include "scenes/GameScenes.h"

int main(int argc, char** argv) try {
  using namespace quarnix;

  Desktop::Options options{.title = "Quarnix", .icon = "art/brand/app_icon.svg"};
  CLI::App commandLine("Quarnix: survive the horde on strange planets.", "quarnix");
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
  fmt::print(stderr, "quarnix: {}\n", error.what());
  return EXIT_FAILURE;
}
